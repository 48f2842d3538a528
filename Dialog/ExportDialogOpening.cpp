/*
 * Keeps at most one designer dialog alive through g_exportDialog, which the code here shares with
 * the rest of the program. A menu command first asks a question, and only an answer leads on to
 * the replacement, where the old window and object go before the new ones are made.
 */
#include "ExportDialogOpening.h"

#include "CExportDialog.h"
#include "DesignerProfile.h"
#include "DesignerPrompts.h"
#include "Globals.h"

void AskAndOpenDesigner(DesignerVariant variant)
{
    const DesignerProfile &profile = ProfileOf(variant);
    QString choice = DesignerPrompts::AskCentred(QStringLiteral("Export to XML files"),
        QString::fromLatin1(profile.question) + QString(profile.questionPadding, QLatin1Char(' ')),
        { QString::fromLatin1(profile.answers[0]), QString::fromLatin1(profile.answers[1]) });
    // The designer keeps a mode as it names its canvases' orientation.
    if (profile.choice == DesignerChoice::Mode)
        choice = choice.toLower();
    // toLower leaves an empty answer empty, so this one test covers both variants.
    if (choice.isEmpty())
        return;
    OpenDesignerDialog(choice, variant);
}

void OpenDesignerDialog(const QString &choice, DesignerVariant variant)
{
    if (g_exportDialog) {
        // A window that is already closed or gone is not destroyed again, but its object is still
        // deleted below.
        if (!g_exportDialog->closed && IsWindow(g_exportDialog->GetSafeHwnd()))
            g_exportDialog->DestroyWindow();
        delete g_exportDialog;
        g_exportDialog = nullptr;
    }
    g_exportDialog = new CExportDialog(choice, variant);
    // The call is not handed the dialog, so g_exportDialog has to be set before it.
    CreateExportDialog(g_host ? g_host->GetMainWindow() : nullptr);
    if (g_windowManager) {
        g_windowManager->RegisterLayoutManager(g_exportDialog);
        int token = 0;
        if (g_windowManager->AddWindow(&g_exportDialog->window, &token) != 0)
            g_windowManager->ActivateWindow(token);
    }
    g_exportDialog->ShowWindow(SW_SHOW);
    g_exportDialog->SetFocus();
}

void PostCloseDesigner()
{
    // Posting returns at once, so the dialog still exists when this function ends.
    if (g_exportDialog && !g_exportDialog->closed && IsWindow(g_exportDialog->GetSafeHwnd()))
        PostMessageA(g_exportDialog->GetSafeHwnd(), WM_CLOSE, 0, 0);
}
