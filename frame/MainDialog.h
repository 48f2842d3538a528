// The scripting panel: the host's "Text" control window that shows the
// connected model's layout and refreshes its bound controls.
#ifndef MAIN_DIALOG_H
#define MAIN_DIALOG_H

#include <QList>
#include <cstdint>

#include "DialogHosting.h"

class GlueWidget;
class QtXmlParser;
class QWinWidget;
class XmlControl;

class MainDialog : public DialogHosting, public PanelFaces<MainDialog>
{
public:
    MainDialog();
    ~MainDialog() override;

    BOOL OnInitDialog() override;
    void PostNcDestroy() override;

    // KVControl: shows the channel values of the page shown.
    void KVHOSTCALL Refresh() override;
    // KVLayoutManager.
    void KVHOSTCALL ApplyDefaultLayout(int ignored) override;
    void KVHOSTCALL ReleaseLayout() override;

    // The channel group's ids and selected index.
    QList<KVChannelId> &PanelChannelIds();
    int &PanelSelectedIndex() { return selectedIndex; }

    my_window<MainDialog> window;
    QtXmlParser *parser;
    QWinWidget *winWidget;
    GlueWidget *glueWidget;
    KVString *hostString;
    int selectedIndex;

protected:
    KVWindow *HostAdapter() override { return &window; }
    void RelayContent() override;
    void UnregisterFromHost() override;

private:
    void RefreshControl(XmlControl *control);
    void SizeContent(int width, int height);
    void DeleteCompiledScripts();

    // The channel group while no navigator exists.
    QList<KVChannelId> m_noChannelIds;
};

#endif // MAIN_DIALOG_H
