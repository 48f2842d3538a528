// What every control class shares: its record and the event lookup.
#ifndef XML_CONTROL_H
#define XML_CONTROL_H

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>

#include "XmlRecords.h"

struct KVChannelRecord;
class QWidget;

class XmlControl {
public:
    explicit XmlControl(XmlControlRecord *record);
    virtual ~XmlControl();

    // Looks the event attribute up in the record; on true, module and
    // function name the script function to run.
    bool GetEvent(const char *eventAttributeName);
    // GetEvent, then the script call it names (the slots' one body).
    void RunEvent(const char *eventAttributeName);

    XmlControlRecord *record;
    QString function;
    QString module;
};

// Registers a channel with the host; when read is true also allocates its
// channel information into channelInfo.
void BindChannel(const QByteArray &channelName, bool read, KVChannelRecord **channelInfo);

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
