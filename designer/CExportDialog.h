// The designer dialog: a hooked "WindowOnly" dialog on template 108 that shows
// the designer's Qt content through a QWinWidget.
#ifndef CEXPORTDIALOG_H
#define CEXPORTDIALOG_H

#include <QString>

#include "DesignerHostDialog.h"
#include "DesignerVariant.h"
#include "DialogHosting.h"

class QWinWidget;
class ExportWidget;

class CExportDialog : public DialogHosting,
                      public WindowOnlyFaces<CExportDialog>,
                      public DesignerHostDialog
{
    DECLARE_DYNAMIC(CExportDialog)
public:
    enum { IDD = 108 };

    // The older designer inside ScriptoraPanel passes its mode as choice.
    explicit CExportDialog(const QString &choice, DesignerVariant variant = PagesmithDesigner);
    ~CExportDialog() override;

    QString text;
    my_window<CExportDialog> window;
    QWinWidget *winWidget;
    ExportWidget *exportWidget;
    DesignerVariant variant;

    HWND DesignerWindow() const override { return GetSafeHwnd(); }

protected:
    BOOL OnInitDialog() override;
    KVWindow *HostAdapter() override { return &window; }
    void RelayContent() override;
    void UnregisterFromHost() override;

    DECLARE_MESSAGE_MAP()
};

// Creates the window of g_exportDialog over parent.
BOOL CreateExportDialog(HWND parent);

#endif // CEXPORTDIALOG_H
