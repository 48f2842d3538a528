#include "ControlFactory.h"

#include <QByteArray>

#include "ControlClasses.h"

namespace {

typedef XmlControl *(*ControlMaker)(QWidget *, XmlControlRecord *);

template <class T> XmlControl *Make(QWidget *pageView, XmlControlRecord *record)
{
    return new T(pageView, record);
}

struct ControlType
{
    const char *type;
    ControlMaker make;
    bool refreshed;
};

#define KV_REFRESHED_Refreshed true
#define KV_REFRESHED_NotRefreshed false
#define KV_CONTROL_TYPE(typeString, ControlClass, refresh, family, generic, designer)              \
    { typeString, Make<ControlClass>, KV_REFRESHED_##refresh },

const ControlType kControlTypes[] = {
#include "ControlTypes.table"
};

#undef KV_CONTROL_TYPE
#undef KV_REFRESHED_Refreshed
#undef KV_REFRESHED_NotRefreshed

const ControlType *FindType(const QByteArray &type)
{
    for (const ControlType &entry : kControlTypes) {
        if (type == entry.type)
            return &entry;
    }
    return nullptr;
}

} // namespace

XmlControl *CreateControl(
    QWidget *pageView, XmlControlRecord *record, KVChannelRecord **channelInfo)
{
    if (channelInfo)
        *channelInfo = nullptr;
    if (!record)
        return nullptr;
    const ControlType *entry = FindType(record->type);
    if (!entry)
        return nullptr;
    XmlControl *control = entry->make(pageView, record);
    if (channelInfo)
        *channelInfo = control->channelInfo;
    return control;
}

bool IsRefreshedType(const QByteArray &type)
{
    const ControlType *entry = FindType(type);
    return entry && entry->refreshed;
}
