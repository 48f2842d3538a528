// The two designers built from the same classes: PagesmithPanel's, and the
// older one inside ScriptoraPanel (one orientation, one canvas per page).
#ifndef DESIGNER_VARIANT_H
#define DESIGNER_VARIANT_H

#include <QByteArray>

enum DesignerVariant {
    PagesmithDesigner,
    OlderDesigner,
};

// Whether the designer offers the control type (compared exactly): the
// designer column of ControlTypes.table.
inline bool DesignerOffers(DesignerVariant variant, const QByteArray &type)
{
#define KV_DESIGNERS_BothDesigners ((1 << PagesmithDesigner) | (1 << OlderDesigner))
#define KV_DESIGNERS_PagesmithDesigner (1 << PagesmithDesigner)
#define KV_DESIGNERS_OlderDesigner (1 << OlderDesigner)
#define KV_DESIGNERS_NoDesigner 0
#define KV_CONTROL_TYPE(typeString, ControlClass, refresh, family, generic, designer)              \
    if (type == typeString)                                                                        \
        return (KV_DESIGNERS_##designer) & (1 << variant);
#include "ControlTypes.table"
#undef KV_CONTROL_TYPE
#undef KV_DESIGNERS_BothDesigners
#undef KV_DESIGNERS_PagesmithDesigner
#undef KV_DESIGNERS_OlderDesigner
#undef KV_DESIGNERS_NoDesigner
    return false;
}

#endif // DESIGNER_VARIANT_H
