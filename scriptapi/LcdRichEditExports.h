// LCD number and rich-text editor exports, acting on the control's display
// widget. Rows: export name, further parameters, result, action on `w`.
#ifndef LCD_RICH_EDIT_EXPORTS_H
#define LCD_RICH_EDIT_EXPORTS_H

#include "ExportTemplate.h"

#define LCD_EXPORTS(X)                                                                             \
    X(LCDCheckOverflow, (double value), Bool, w->checkOverflow(value))                             \
    X(LCDDigitCount, (), Int, w->digitCount())                                                     \
    X(LCDDisplayNumber, (double value), Void, w->display(value))                                   \
    X(LCDDisplayString, (ScriptText text), Void, w->display(text.ToQString()))                     \
    X(LCDIntValue, (), Int, w->intValue())                                                         \
    X(LCDMode, (), Int, w->mode())                                                                 \
    X(LCDSegmentStyle, (), Int, w->segmentStyle())                                                 \
    X(LCDSetBinMode, (), Void, w->setBinMode())                                                    \
    X(LCDSetDecMode, (), Void, w->setDecMode())                                                    \
    X(LCDSetDigitCount, (int count), Void, w->setDigitCount(count))                                \
    X(LCDSetHexMode, (), Void, w->setHexMode())                                                    \
    X(LCDSetMode, (int mode), Void,                                                                \
        KV_ONLY_IF(mode >= 0 && mode <= 3, w->setMode(QLCDNumber::Mode(mode))))                    \
    X(LCDSetOctMode, (), Void, w->setOctMode())                                                    \
    X(LCDSetSegmentStyle, (int style), Void,                                                       \
        KV_ONLY_IF(style >= 0 && style <= 2, w->setSegmentStyle(QLCDNumber::SegmentStyle(style)))) \
    X(LCDSetSmallDecimalPoint, (ScriptBool small), Void, w->setSmallDecimalPoint(small))           \
    X(LCDSmallDecimalPoint, (), Bool, w->smallDecimalPoint())                                      \
    X(LCDValue, (), Double, w->value())

// RichEditSetReadOnly reads its whole int: any non-zero value locks the editor.
#define RICH_EDIT_EXPORTS(X)                                                                       \
    X(RichEditInsertPlainText, (ScriptText text), Void, w->insertPlainText(text))                  \
    X(RichEditSetPlainText, (ScriptText text), Void, w->setPlainText(text))                        \
    X(RichEditSetReadOnly, (int readOnly), Void, w->setReadOnly(readOnly != 0))                    \
    X(RichEditSetText, (ScriptText text), Void, w->setText(text))

LCD_EXPORTS(KV_DECLARE_SCRIPT_EXPORT)
RICH_EDIT_EXPORTS(KV_DECLARE_SCRIPT_EXPORT)

#endif // LCD_RICH_EDIT_EXPORTS_H
