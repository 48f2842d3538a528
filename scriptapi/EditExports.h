// Line editor exports, acting on the control's display QLineEdit. Rows:
// export name, further parameters, result, action on `w` (`control` is the
// control object).
#ifndef EDIT_EXPORTS_H
#define EDIT_EXPORTS_H

#include <QDoubleValidator>
#include <QLineEdit>

#include "ExportTemplate.h"

namespace ScriptApi {

// A new number validator, owned by the control, made the editor's validator;
// the editor's maximum length becomes 24.
inline void SetNumberValidator(QObject *control, QLineEdit *editor)
{
    editor->setValidator(new QDoubleValidator(0.0, 1e19, 1215752191, control));
    editor->setMaxLength(24);
}

// Qt moves the cursor one position per step, so no text needs more steps in
// either direction than it has characters; a larger count gives the same
// cursor at once.
inline int CursorSteps(const QLineEdit *editor, int steps)
{
    const int length = editor->displayText().size();
    return qBound(-length, steps, length);
}

// Qt steps backward by stepping forward -steps, which has no int for the
// lowest count.
inline bool BackwardStepsFit(int steps)
{
    return SumFitsInt(0, -int64_t(steps));
}

} // namespace ScriptApi

#define EDIT_EXPORTS(X)                                                                            \
    X(EditAlignment, (), Int, w->alignment())                                                      \
    X(EditBackspace, (), Void, w->backspace())                                                     \
    X(EditClear, (), Void, w->clear())                                                             \
    X(EditCopy, (), Void, w->copy())                                                               \
    X(EditCursorBackward, (ScriptBool mark, int steps), Void,                                      \
        KV_ONLY_IF(ScriptApi::BackwardStepsFit(steps),                                             \
            w->cursorBackward(mark, ScriptApi::CursorSteps(w, steps))))                            \
    X(EditCursorForward, (ScriptBool mark, int steps), Void,                                       \
        w->cursorForward(mark, ScriptApi::CursorSteps(w, steps)))                                  \
    X(EditCursorPosition, (), Int, w->cursorPosition())                                            \
    X(EditCursorWordBackward, (ScriptBool mark), Void, w->cursorWordBackward(mark))                \
    X(EditCursorWordForward, (ScriptBool mark), Void, w->cursorWordForward(mark))                  \
    X(EditCut, (), Void, w->cut())                                                                 \
    X(EditDel, (), Void, w->del())                                                                 \
    X(EditDelSelect, (), Void, w->deselect())                                                      \
    X(EditDisplayText, (), Text, w->displayText())                                                 \
    X(EditDragEnabled, (), Bool, w->dragEnabled())                                                 \
    X(EditEchoMode, (), Int, w->echoMode())                                                        \
    X(EditEnd, (ScriptBool mark), Void, w->end(mark))                                              \
    X(EditHasAcceptableInput, (), Bool, w->hasAcceptableInput())                                   \
    X(EditHasFrame, (), Bool, w->hasFrame())                                                       \
    X(EditHasSelectedText, (), Bool, w->hasSelectedText())                                         \
    X(EditHome, (ScriptBool mark), Void, w->home(mark))                                            \
    X(EditInputMask, (), Text, w->inputMask())                                                     \
    X(EditInsert, (ScriptText text), Void, w->insert(text))                                        \
    X(EditIsModified, (), Bool, w->isModified())                                                   \
    X(EditIsReadOnly, (), Bool, w->isReadOnly())                                                   \
    X(EditIsRedoAvailable, (), Bool, w->isRedoAvailable())                                         \
    X(EditIsUndoAvailable, (), Bool, w->isUndoAvailable())                                         \
    X(EditMaxLength, (), Int, w->maxLength())                                                      \
    X(EditPaste, (), Void, w->paste())                                                             \
    X(EditPlaceholderText, (), Text, w->placeholderText())                                         \
    X(EditRedo, (), Void, w->redo())                                                               \
    X(EditSelectAll, (), Void, w->selectAll())                                                     \
    X(EditSelectedText, (), Text, w->selectedText())                                               \
    X(EditSelectionStart, (), Int, w->selectionStart())                                            \
    X(EditSetAlignment, (int alignment), Void,                                                     \
        KV_ONLY_IF(                                                                                \
            ScriptApi::SingleAlignmentFlag(alignment), w->setAlignment(Qt::Alignment(alignment)))) \
    X(EditSetCursorPosition, (int position), Void, w->setCursorPosition(position))                 \
    X(EditSetDragEnabled, (ScriptBool enable), Void, w->setDragEnabled(enable))                    \
    X(EditSetEchoMode, (int mode), Void,                                                           \
        KV_ONLY_IF(mode >= 0 && mode <= 3, w->setEchoMode(QLineEdit::EchoMode(mode))))             \
    X(EditSetFrame, (ScriptBool frame), Void, w->setFrame(frame))                                  \
    X(EditSetMaxLength, (int length), Void, w->setMaxLength(length))                               \
    X(EditSetModified, (ScriptBool modified), Void, w->setModified(modified))                      \
    X(EditSetNumberValidator, (), Void, ScriptApi::SetNumberValidator(control, w))                 \
    X(EditSetPlaceholderText, (ScriptText text), Void, w->setPlaceholderText(text))                \
    X(EditSetReadOnly, (ScriptBool readOnly), Void, w->setReadOnly(readOnly))                      \
    X(EditSetSelection, (int start, int length), Void,                                             \
        KV_ONLY_IF(ScriptApi::SumFitsInt(start, length), w->setSelection(start, length)))          \
    X(EditSetText, (ScriptText text), Void, w->setText(text))                                      \
    X(EditText, (), Text, w->text())                                                               \
    X(EditUndo, (), Void, w->undo())

EDIT_EXPORTS(KV_DECLARE_SCRIPT_EXPORT)

#endif // EDIT_EXPORTS_H
