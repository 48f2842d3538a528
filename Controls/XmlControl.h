// What every control class shares: its record, the event lookup and the
// channel value the panel's refresh shows in it.
#ifndef XML_CONTROL_H
#define XML_CONTROL_H

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>

#include "XmlRecords.h"

struct KVChannelRecord;
class QWidget;

class XmlControl
{
public:
    explicit XmlControl(XmlControlRecord *record);
    virtual ~XmlControl();

    // Looks the event attribute up in the record; on true, module and
    // function name the script function to run.
    bool GetEvent(const char *eventAttributeName);
    // GetEvent, then the script call it names (the slots' one body).
    void RunEvent(const char *eventAttributeName);
    // Whether the record holds an attribute of exactly this name, whatever
    // its value.
    bool HoldsAttribute(const char *attributeName) const;

    // Shows the host's formatted channel value (UTF-8) in the control; the
    // refresh calls it for the types marked Refreshed in ControlTypes.table.
    virtual void ShowChannelText(const QByteArray &utf8);

    XmlControlRecord *record;
    QString function;
    QString module;
    // The host's record of the "read_channel" channel; null until an
    // allocation succeeds, and always for the types that read no channel.
    KVChannelRecord *channelInfo = nullptr;
};

// Registers a channel with the host; when read is true also allocates its
// channel information into channelInfo.
void BindChannel(const QByteArray &channelName, bool read, KVChannelRecord **channelInfo);

// How the refresh reads a formatted channel value.
namespace ChannelText {
// Leading blanks, a sign and the longest run of digits; 0 without digits.
// Values beyond the int range stop at its ends.
int LeadingInt(const QByteArray &text);
// The longest leading decimal number (sign, digits, point and digits,
// exponent); 0 when there is none.
double LeadingDouble(const QByteArray &text);
} // namespace ChannelText

// Attribute value conventions shared by the attribute readers.
namespace XmlAttrValue {
// Split at every single blank, empty parts kept.
QStringList Split(const QByteArray &value);
// Base-10 integer; 0 when the text does not convert.
int ToInt(const QString &text);
// Locale-independent double; 0 when the text does not convert.
double ToDouble(const QString &text);
// Part index of a split value as an integer (missing or not a number: 0).
int IntPart(const QStringList &parts, int index);
double DoublePart(const QStringList &parts, int index);
// "r g b", each 0 to 255, opaque.
QColor ToColour(const QByteArray &value);
// The widget's current font made bold and set back on it.
void MakeBold(QWidget *widget);
} // namespace XmlAttrValue

#endif // XML_CONTROL_H
