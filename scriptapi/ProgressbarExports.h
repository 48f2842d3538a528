// Progress bar exports. Rows: export name, further parameters, result,
// action on `w`, the progress bar.
#ifndef PROGRESSBAR_EXPORTS_H
#define PROGRESSBAR_EXPORTS_H

#include "ExportTemplate.h"

#define PROGRESSBAR_EXPORTS(X)                                                                     \
    X(ProgressbarAlignment, (), Int, w->alignment())                                               \
    X(ProgressbarFormat, (), Text, w->format())                                                    \
    X(ProgressbarInvertedAppearance, (), Bool, w->invertedAppearance())                            \
    X(ProgressbarIsTextVisible, (), Bool, w->isTextVisible())                                      \
    X(ProgressbarMaximum, (), Int, w->maximum())                                                   \
    X(ProgressbarMinimum, (), Int, w->minimum())                                                   \
    X(ProgressbarOrientation, (), Int, w->orientation())                                           \
    X(ProgressbarReset, (), Void, w->reset())                                                      \
    X(ProgressbarSetAlignment, (int alignment), Void,                                              \
        KV_ONLY_IF(                                                                                \
            ScriptApi::SingleAlignmentFlag(alignment), w->setAlignment(Qt::Alignment(alignment)))) \
    X(ProgressbarSetFormat, (ScriptText format), Void, w->setFormat(format))                       \
    X(ProgressbarSetInvertedAppearance, (ScriptBool invert), Void,                                 \
        w->setInvertedAppearance(invert))                                                          \
    X(ProgressbarSetMaximum, (int maximum), Void, w->setMaximum(maximum))                          \
    X(ProgressbarSetMinimum, (int minimum), Void, w->setMinimum(minimum))                          \
    X(ProgressbarSetOrientation, (int orientation), Void,                                          \
        KV_ONLY_IF(orientation == 1 || orientation == 2,                                           \
            w->setOrientation(Qt::Orientation(orientation))))                                      \
    X(ProgressbarSetRange, (int minimum, int maximum), Void, w->setRange(minimum, maximum))        \
    X(ProgressbarSetTextDirection, (int direction), Void,                                          \
        KV_ONLY_IF(direction == 0 || direction == 1,                                               \
            w->setTextDirection(QProgressBar::Direction(direction))))                              \
    X(ProgressbarSetTextVisible, (ScriptBool visible), Void, w->setTextVisible(visible))           \
    X(ProgressbarSetValue, (int value), Void, w->setValue(value))                                  \
    X(ProgressbarText, (), Text, w->text())                                                        \
    X(ProgressbarTextDirection, (), Int, w->textDirection())                                       \
    X(ProgressbarValue, (), Int, w->value())

PROGRESSBAR_EXPORTS(KV_DECLARE_SCRIPT_EXPORT)

#endif // PROGRESSBAR_EXPORTS_H
