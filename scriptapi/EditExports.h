// Line editor exports: their rows are in EditExports.table. This header declares them and the
// helpers their actions use.
#ifndef EDIT_EXPORTS_H
#define EDIT_EXPORTS_H

#include <QDoubleValidator>
#include <QLineEdit>

#include "ExportTemplate.h"
#include "EditExportsTable.h"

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

EDIT_EXPORTS(KV_DECLARE_SCRIPT_EXPORT)

#endif // EDIT_EXPORTS_H
