#include "ControlAttributes.h"

#include <limits>

namespace ControlAttributes {

namespace {

int FarEdge(int start, int extent)
{
    const qint64 edge = qint64(start) + extent - 1;
    return int(
        qBound<qint64>(std::numeric_limits<int>::min(), edge, std::numeric_limits<int>::max()));
}

} // namespace

QRect SaturatedRect(int x, int y, int width, int height)
{
    return QRect(QPoint(x, y), QPoint(FarEdge(x, width), FarEdge(y, height)));
}

bool ReadChannel(const XmlAttr &attr, ChannelUse use, KVChannelRecord **channelInfo)
{
    if (attr.name == "read_channel")
        BindChannel(attr.value, true, channelInfo);
    else if (use == ReadWrite && attr.name == "write_channel")
        BindChannel(attr.value, false, channelInfo);
    else
        return false;
    return true;
}

bool ReadRange(const XmlAttr &attr, double *minimum, double *maximum, double *step)
{
    if (attr.name != "range")
        return false;
    const QStringList parts = XmlAttrValue::Split(attr.value);
    *minimum = XmlAttrValue::DoublePart(parts, 0);
    *maximum = XmlAttrValue::DoublePart(parts, 1);
    *step = XmlAttrValue::DoublePart(parts, 2);
    return true;
}

bool ReadCaption(const XmlAttr &attr, QString *caption)
{
    if (attr.name != "caption")
        return false;
    *caption = QString::fromUtf8(attr.value);
    return true;
}

bool ReadBold(const XmlAttr &attr, QWidget *widget)
{
    if (attr.name != "style" || attr.value != "bold")
        return false;
    XmlAttrValue::MakeBold(widget);
    return true;
}

} // namespace ControlAttributes
