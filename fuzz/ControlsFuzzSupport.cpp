// The frame the controls see in a fuzz target that builds them without a
// host: no host objects, no panel, no script runner.
#include "ControlFrame.h"

namespace {

class FuzzControlFrame final : public ControlFrame
{
public:
    FuzzControlFrame() { RegisterControlFrame(this); }

    void RunScriptFunction(const char *, const char *) override { }
    HWND OwnerWindow() override { return nullptr; }
    KVHost *Host() override { return nullptr; }
    KVItemServer *ItemServer() override { return nullptr; }
    KVChannelManager *ChannelManager() override { return nullptr; }
    QByteArray LayoutFolder() override { return QByteArray(); }
    QByteArray ModelId() override { return QByteArray(); }
};

FuzzControlFrame s_controlFrame;

} // namespace
