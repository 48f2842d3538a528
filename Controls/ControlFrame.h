// What the controls need from the panel that holds them. The frame implements
// it once and registers it; the controls never include the frame's headers.
#ifndef CONTROL_FRAME_H
#define CONTROL_FRAME_H

#include <QByteArray>

#include "KVFaces.h"
#include "windows.h"

class ControlFrame
{
public:
    // Queues the script function module.function behind the running call.
    virtual void RunScriptFunction(const char *module, const char *function) = 0;
    // The owner of the binding's message boxes: the panel's window, or null.
    virtual HWND OwnerWindow() = 0;
    // The host objects the channel binding asks, each null when not given.
    virtual KVHost *Host() = 0;
    virtual KVItemServer *ItemServer() = 0;
    virtual KVChannelManager *ChannelManager() = 0;
    // The layout folder of the loaded model and its Model ID.
    virtual QByteArray LayoutFolder() = 0;
    virtual QByteArray ModelId() = 0;

protected:
    ~ControlFrame() = default;
};

// The frame the controls reach; set once when the library loads.
ControlFrame &TheControlFrame();
void RegisterControlFrame(ControlFrame *frame);

#endif // CONTROL_FRAME_H
