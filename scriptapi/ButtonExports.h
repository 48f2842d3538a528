// Push button, check box and radio button exports. Rows: export name (or
// family prefix and operation), further parameters, result, action on `w`.
#ifndef BUTTON_EXPORTS_H
#define BUTTON_EXPORTS_H

#include "ExportTemplate.h"

// The QAbstractButton operations of all three families, for the family
// prefix F; TEXT_SETTER is the row form of SetText (every match for push
// buttons, the first match for the others).
#define ABSTRACT_BUTTON_EXPORTS(X, TEXT_SETTER, F)                                                 \
    X(F, AutoExclusive, (), Bool, w->autoExclusive())                                              \
    X(F, AutoRepeat, (), Bool, w->autoRepeat())                                                    \
    X(F, AutoRepeatDelay, (), Int, w->autoRepeatDelay())                                           \
    X(F, AutoRepeatInterval, (), Int, w->autoRepeatInterval())                                     \
    X(F, IsCheckable, (), Bool, w->isCheckable())                                                  \
    X(F, IsChecked, (), Bool, w->isChecked())                                                      \
    X(F, IsDown, (), Bool, w->isDown())                                                            \
    X(F, SetAutoExclusive, (ScriptBool on), Void, w->setAutoExclusive(on))                         \
    X(F, SetAutoRepeat, (ScriptBool on), Void, w->setAutoRepeat(on))                               \
    X(F, SetAutoRepeatDelay, (int milliseconds), Void, w->setAutoRepeatDelay(milliseconds))        \
    X(F, SetAutoRepeatInterval, (int milliseconds), Void, w->setAutoRepeatInterval(milliseconds))  \
    X(F, SetCheckable, (ScriptBool on), Void, w->setCheckable(on))                                 \
    X(F, SetDown, (ScriptBool on), Void, w->setDown(on))                                           \
    TEXT_SETTER(F, SetText, (ScriptText text), Void, w->setText(text))                             \
    X(F, Text, (), Text, w->text())

#define PUSH_BUTTON_EXPORTS(X, F)                                                                  \
    X(F, AutoDefault, (), Bool, w->autoDefault())                                                  \
    X(F, IsDefault, (), Bool, w->isDefault())                                                      \
    X(F, IsFlat, (), Bool, w->isFlat())                                                            \
    X(F, SetAutoDefault, (ScriptBool on), Void, w->setAutoDefault(on))                             \
    X(F, SetDefault, (ScriptBool on), Void, w->setDefault(on))                                     \
    X(F, SetFlat, (ScriptBool on), Void, w->setFlat(on))

#define CHECK_BOX_EXPORTS(X, F)                                                                    \
    X(F, CheckState, (), Int, w->checkState())                                                     \
    X(F, IsTristate, (), Bool, w->isTristate())                                                    \
    X(F, SetCheckState, (int state), Void,                                                         \
        KV_ONLY_IF(ScriptApi::OneOf(state, { 0, 1, 2 }), w->setCheckState(Qt::CheckState(state)))) \
    X(F, SetTristate, (ScriptBool on), Void, w->setTristate(on))

// Every export of the three families, as (F, Op, ...) rows with F the
// family prefix: X for a first-match row, EVERY for an every-match row.
#define BUTTON_FAMILY_EXPORTS(X, EVERY)                                                            \
    ABSTRACT_BUTTON_EXPORTS(X, EVERY, Button)                                                      \
    PUSH_BUTTON_EXPORTS(X, Button)                                                                 \
    ABSTRACT_BUTTON_EXPORTS(X, X, Checkbox)                                                        \
    CHECK_BOX_EXPORTS(X, Checkbox)                                                                 \
    ABSTRACT_BUTTON_EXPORTS(X, X, RadioButton)

#define KV_DECLARE_BUTTON_EXPORT(F, Op, Params, Word, Action)                                      \
    KV_DECLARE_SCRIPT_EXPORT(F##Op, Params, Word)
BUTTON_FAMILY_EXPORTS(KV_DECLARE_BUTTON_EXPORT, KV_DECLARE_BUTTON_EXPORT)

#endif // BUTTON_EXPORTS_H
