// The scripting panel as the controls see it.
#include "ControlFrame.h"
#include "ScriptEngine.h"
#include "ScriptoraGlobals.h"

namespace {

class PanelControlFrame final : public ControlFrame
{
public:
    PanelControlFrame() { RegisterControlFrame(this); }

    void RunScriptFunction(const char *module, const char *function) override
    {
        ::RunScriptFunction(module, function);
    }
    HWND OwnerWindow() override { return PanelOwnerWindow(); }
    KVHost *Host() override { return g_host; }
    KVItemServer *ItemServer() override { return g_itemServer; }
    KVChannelManager *ChannelManager() override { return g_channelManager; }
    QByteArray LayoutFolder() override { return g_layoutFolder; }
    QByteArray ModelId() override { return GetModelId(); }
};

PanelControlFrame s_panelControlFrame;

} // namespace
