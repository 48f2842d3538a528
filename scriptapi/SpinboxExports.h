// Spin box exports, acting on the control's display QDoubleSpinBox. Rows:
// export name, further parameters, result, action on `w`.
#ifndef SPINBOX_EXPORTS_H
#define SPINBOX_EXPORTS_H

#include "ExportTemplate.h"

#define SPINBOX_EXPORTS(X)                                                                         \
    X(SpinboxAlignment, (), Int, w->alignment())                                                   \
    X(SpinboxButtonSymbols, (), Int, w->buttonSymbols())                                           \
    X(SpinboxCleanText, (), Text, w->cleanText())                                                  \
    X(SpinboxClear, (), Void, w->clear())                                                          \
    X(SpinboxCorrectionMode, (), Int, w->correctionMode())                                         \
    X(SpinboxDecimals, (), Int, w->decimals())                                                     \
    X(SpinboxFixup, (ScriptText text), Void, static_cast<void>(text))                              \
    X(SpinboxHasAcceptableInput, (), Bool, w->hasAcceptableInput())                                \
    X(SpinboxHasFrame, (), Bool, w->hasFrame())                                                    \
    X(SpinboxInterpretText, (), Void, w->interpretText())                                          \
    X(SpinboxIsAccelerated, (), Bool, w->isAccelerated())                                          \
    X(SpinboxIsReadOnly, (), Bool, w->isReadOnly())                                                \
    X(SpinboxKeyboardTracking, (), Bool, w->keyboardTracking())                                    \
    X(SpinboxMaximum, (), Double, w->maximum())                                                    \
    X(SpinboxMinimum, (), Double, w->minimum())                                                    \
    X(SpinboxPrefix, (), Text, w->prefix())                                                        \
    X(SpinboxSelectAll, (), Void, w->selectAll())                                                  \
    X(SpinboxSetAccelerated, (ScriptBool on), Void, w->setAccelerated(on))                         \
    X(SpinboxSetAlignment, (int alignment), Void,                                                  \
        KV_ONLY_IF(                                                                                \
            ScriptApi::SingleAlignmentFlag(alignment), w->setAlignment(Qt::Alignment(alignment)))) \
    X(SpinboxSetButtonSymbols, (int symbols), Void,                                                \
        KV_ONLY_IF(symbols >= 0 && symbols <= 2,                                                   \
            w->setButtonSymbols(QAbstractSpinBox::ButtonSymbols(symbols))))                        \
    X(SpinboxSetCorrectionMode, (int mode), Void,                                                  \
        KV_ONLY_IF(                                                                                \
            mode == 0 || mode == 1, w->setCorrectionMode(QAbstractSpinBox::CorrectionMode(mode)))) \
    X(SpinboxSetDecimals, (int decimals), Void, w->setDecimals(decimals))                          \
    X(SpinboxSetFrame, (ScriptBool on), Void, w->setFrame(on))                                     \
    X(SpinboxSetKeyboardTracking, (ScriptBool on), Void, w->setKeyboardTracking(on))               \
    X(SpinboxSetMaximum, (double maximum), Void, w->setMaximum(maximum))                           \
    X(SpinboxSetMinimum, (double minimum), Void, w->setMinimum(minimum))                           \
    X(SpinboxSetPrefix, (ScriptText prefix), Void, w->setPrefix(prefix))                           \
    X(SpinboxSetRange, (double minimum, double maximum), Void, w->setRange(minimum, maximum))      \
    X(SpinboxSetReadOnly, (ScriptBool on), Void, w->setReadOnly(on))                               \
    X(SpinboxSetSingleStep, (double step), Void, w->setSingleStep(step))                           \
    X(SpinboxSetSpecialValueText, (ScriptText text), Void, w->setSpecialValueText(text))           \
    X(SpinboxSetSuffix, (ScriptText suffix), Void, w->setSuffix(suffix))                           \
    X(SpinboxSetValue, (double value), Void, w->setValue(value))                                   \
    X(SpinboxSetWrapping, (ScriptBool on), Void, w->setWrapping(on))                               \
    X(SpinboxSingleStep, (), Double, w->singleStep())                                              \
    X(SpinboxSpecialValueText, (), Text, w->specialValueText())                                    \
    X(SpinboxStepBy, (int steps), Void, w->stepBy(steps))                                          \
    X(SpinboxStepDown, (), Void, w->stepDown())                                                    \
    X(SpinboxStepUp, (), Void, w->stepUp())                                                        \
    X(SpinboxSuffix, (), Text, w->suffix())                                                        \
    X(SpinboxText, (), Text, w->text())                                                            \
    X(SpinboxTextFromValue, (double value), Text, w->textFromValue(value))                         \
    X(SpinboxValue, (), Double, w->value())                                                        \
    X(SpinboxValueFromText, (ScriptText text), Double, w->valueFromText(text))                     \
    X(SpinboxWrapping, (), Bool, w->wrapping())

SPINBOX_EXPORTS(KV_DECLARE_SCRIPT_EXPORT)

#endif // SPINBOX_EXPORTS_H
