// Text label exports. Rows: export name, further parameters, result, action
// on `w`, the label.
#ifndef TEXT_EXPORTS_H
#define TEXT_EXPORTS_H

#include "ExportTemplate.h"

#define TEXT_EXPORTS(X)                                                                            \
    X(Text, (), Text, w->text())                                                                   \
    X(TextClear, (), Void, w->clear())                                                             \
    X(TextHasScaledContents, (), Bool, w->hasScaledContents())                                     \
    X(TextHasSelectedText, (), Bool, w->hasSelectedText())                                         \
    X(TextIndent, (), Int, w->indent())                                                            \
    X(TextMargin, (), Int, w->margin())                                                            \
    X(TextSelectedText, (), Text, w->selectedText())                                               \
    X(TextSelectionStart, (), Int, w->selectionStart())                                            \
    X(TextSetIndent, (int pixels), Void, w->setIndent(pixels))                                     \
    X(TextSetMargin, (int pixels), Void, w->setMargin(pixels))                                     \
    X(TextSetNum, (double number), Void, w->setNum(number))                                        \
    X(TextSetScaledContents, (ScriptBool on), Void, w->setScaledContents(on))                      \
    X(TextSetSelection, (int start, int length), Void,                                             \
        KV_ONLY_IF(ScriptApi::SumFitsInt(start, length), w->setSelection(start, length)))          \
    X(TextSetText, (ScriptText text), Void, w->setText(text))                                      \
    X(TextSetWordWrap, (ScriptBool on), Void, w->setWordWrap(on))                                  \
    X(TextWordWrap, (), Bool, w->wordWrap())

TEXT_EXPORTS(KV_DECLARE_SCRIPT_EXPORT)

#endif // TEXT_EXPORTS_H
