// The generic exports: found by id alone, acting on the widget the control's
// type selects. Rows: export name, further parameters, result, action on `w`.
#ifndef GENERIC_EXPORTS_H
#define GENERIC_EXPORTS_H

#include "ExportTemplate.h"

#define GENERIC_EXPORTS(X)                                                                         \
    X(IsEnabled, (), Bool, w->isEnabled())                                                         \
    X(IsHidden, (), Bool, w->isHidden())                                                           \
    X(IsVisible, (), Bool, w->isVisible())                                                         \
    X(SetEnabled, (ScriptBool enabled), Void, w->setEnabled(enabled))                              \
    X(SetFocusControl, (), Void, w->setFocus())                                                    \
    X(SetHidden, (ScriptBool hidden), Void, w->setHidden(hidden))                                  \
    X(SetMouseTracking, (ScriptBool on), Void, w->setAttribute(Qt::WidgetAttribute(2), on))        \
    X(SetVisible, (ScriptBool visible), Void, w->setVisible(visible))

GENERIC_EXPORTS(KV_DECLARE_SCRIPT_EXPORT)

#endif // GENERIC_EXPORTS_H
