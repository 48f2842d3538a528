// Builds the live control of one control record, by its type string.
#ifndef CONTROL_FACTORY_H
#define CONTROL_FACTORY_H

class QByteArray;
class QWidget;
class XmlControl;
struct XmlControlRecord;
struct KVChannelRecord;

// Creates the control whose type string equals the record's exactly, with
// pageView as its parent; null for any other type. channelInfo (when not
// null) receives the control's channel information for the types that bind
// "read_channel", and null for every other type.
XmlControl *CreateControl(
    QWidget *pageView, XmlControlRecord *record, KVChannelRecord **channelInfo);

// Whether the panel's refresh shows channel values in controls of the type
// (compared exactly).
bool IsRefreshedType(const QByteArray &type);

#endif // CONTROL_FACTORY_H
