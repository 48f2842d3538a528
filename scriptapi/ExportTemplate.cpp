#include "ExportTemplate.h"

#include <cstdlib>

#include "ScriptFamilies.h"

namespace ScriptApi {

char *NewTextBuffer(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    char *buffer = static_cast<char *>(std::malloc(static_cast<size_t>(bytes.size()) + 1));
    if (buffer) {
        // A text holding a NUL character ends there.
        std::memcpy(buffer, bytes.constData(), std::strlen(bytes.constData()) + 1);
    }
    return buffer;
}

namespace {

template <class Family> QWidget *FamilyWidget(XmlControl *control)
{
    auto *typed = dynamic_cast<typename Family::Control *>(control);
    return typed ? typed->DisplayWidget() : nullptr;
}

struct GenericRow
{
    const char *type;
    size_t length;
    QWidget *(*widget)(XmlControl *);
};

template <class Family> constexpr GenericRow Row()
{
    return { Family::type, sizeof(Family::type) - 1, &FamilyWidget<Family> };
}

// The types the generic exports handle, and the widget of each.
#define KV_GENERIC_ROW_Generic(Family) Row<Family>(),
#define KV_GENERIC_ROW_NotGeneric(Family)
#define KV_CONTROL_TYPE(typeString, ControlClass, refresh, Family, generic, designer)              \
    KV_GENERIC_ROW_##generic(Family)
const GenericRow kGenericDispatch[] = {
#include "ControlTypes.table"
};
#undef KV_CONTROL_TYPE
#undef KV_GENERIC_ROW_Generic
#undef KV_GENERIC_ROW_NotGeneric

} // namespace

QWidget *GenericWidget(XmlControl *control)
{
    const QByteArray &type = control->record->type;
    for (const GenericRow &row : kGenericDispatch) {
        if (SameBytes(type, row.type, row.length))
            return row.widget(control);
    }
    return nullptr;
}

} // namespace ScriptApi
