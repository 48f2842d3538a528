// Readers of the attributes that several control types share. Each reader
// returns true when the attribute was the one it reads, so that a control's
// own reader can go on to its other attributes.
#ifndef CONTROL_ATTRIBUTES_H
#define CONTROL_ATTRIBUTES_H

#include <QRect>
#include <QString>

#include "XmlControl.h"

namespace ControlAttributes {

// A rect from a corner and a size whose far edges are held within the
// integer range, so that corners and sizes at the 32-bit limits never wrap.
QRect SaturatedRect(int x, int y, int width, int height);

// The record's place on its page.
inline QRect Geometry(const XmlControlRecord *record)
{
    return SaturatedRect(record->x, record->y, record->width, record->height);
}

enum ChannelUse { ReadOnly, ReadWrite };

// "read_channel", and with ReadWrite also "write_channel".
bool ReadChannel(const XmlAttr &attr, ChannelUse use, KVChannelRecord **channelInfo);
// "range": minimum, maximum and step.
bool ReadRange(const XmlAttr &attr, double *minimum, double *maximum, double *step);
// "caption".
bool ReadCaption(const XmlAttr &attr, QString *caption);
// "style" "bold": the widget's font made bold.
bool ReadBold(const XmlAttr &attr, QWidget *widget);

// "txtColor" and "bkgColor"; Colour is QColor or std::optional<QColor>.
template <typename Colour> bool ReadColours(const XmlAttr &attr, Colour *text, Colour *background)
{
    if (attr.name == "txtColor")
        *text = XmlAttrValue::ToColour(attr.value);
    else if (attr.name == "bkgColor")
        *background = XmlAttrValue::ToColour(attr.value);
    else
        return false;
    return true;
}

// "style" "horizontal" or "vertical" set on a widget with an orientation;
// any other style is read and ignored.
template <typename Widget> bool ReadOrientation(const XmlAttr &attr, Widget *widget)
{
    if (attr.name != "style")
        return false;
    if (attr.value == "horizontal")
        widget->setOrientation(Qt::Horizontal);
    else if (attr.value == "vertical")
        widget->setOrientation(Qt::Vertical);
    return true;
}

} // namespace ControlAttributes

#endif // CONTROL_ATTRIBUTES_H
