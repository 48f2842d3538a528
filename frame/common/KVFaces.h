// Interfaces the plug-ins implement for the host, in table order.
#ifndef KV_FACES_H
#define KV_FACES_H

#include "KVHost.h"

// Channel ids are pointer-wide: they carry the addresses of channel records.
class KVControl;

class KVWindow
{
public:
    virtual KVHost *KVHOSTCALL GetHost() = 0; // 0
    virtual int KVHOSTCALL IsControlWindow() = 0; // 1
    virtual void KVHOSTCALL Reserved2() = 0; // 2
    virtual HWND KVHOSTCALL GetHwnd() = 0; // 3
    virtual int KVHOSTCALL Reserved4(int a) = 0; // 4
    virtual int KVHOSTCALL Reserved5() = 0; // 5
    virtual void KVHOSTCALL Disable() = 0; // 6
    virtual void KVHOSTCALL Enable() = 0; // 7
    virtual const char *KVHOSTCALL GetWindowKind() = 0; // 8
    virtual void KVHOSTCALL Reserved9(int a) = 0; // 9
    virtual int KVHOSTCALL Reserved10() = 0; // 10
    virtual void KVHOSTCALL Reserved11(int a, int b) = 0; // 11
    virtual void KVHOSTCALL Reserved12(int a) = 0; // 12
    virtual void KVHOSTCALL Repaint(int ignored) = 0; // 13
    virtual void KVHOSTCALL Reserved14(int a, int b) = 0; // 14
    virtual void KVHOSTCALL Reserved15() = 0; // 15
};

class KVControlWindow : public KVWindow
{
public:
    virtual KVControl *KVHOSTCALL GetControl() = 0; // 16
    virtual void KVHOSTCALL Reserved17() = 0; // 17
    virtual int KVHOSTCALL Reserved18(int a) = 0; // 18
};

class KVChannelGroup
{
public:
    virtual void KVHOSTCALL Reserved0() = 0; // 0
    virtual int KVHOSTCALL AddChannel(KVChannelId id) = 0; // 1
    virtual void KVHOSTCALL RemoveChannel(KVChannelId id) = 0; // 2
    virtual int KVHOSTCALL GetChannelCount() = 0; // 3
    virtual KVChannelId KVHOSTCALL GetChannel(unsigned index) = 0; // 4
    virtual int KVHOSTCALL FindChannel(KVChannelId id, int *index) = 0; // 5
    virtual void KVHOSTCALL Reserved6() = 0; // 6
    virtual void KVHOSTCALL Reserved7(int a, int b, int c) = 0; // 7
    virtual int KVHOSTCALL Reserved8() = 0; // 8
};

class KVControl : public KVChannelGroup
{
public:
    virtual KVControlWindow *KVHOSTCALL GetControlWindow() = 0; // 9
    virtual void KVHOSTCALL Refresh() = 0; // 10
    virtual int KVHOSTCALL Reserved11() = 0; // 11
    virtual KVChannelId KVHOSTCALL GetSelectedChannel() = 0; // 12
    virtual void KVHOSTCALL Reserved13(int a) = 0; // 13
    virtual int KVHOSTCALL Reserved14() = 0; // 14
    virtual int KVHOSTCALL Reserved15() = 0; // 15
    virtual void KVHOSTCALL Reserved16(int a, int *b, int *c) = 0; // 16
    virtual void KVHOSTCALL Reserved17(int a, int b) = 0; // 17
};

class KVLayoutManager
{
public:
    virtual void KVHOSTCALL Reserved0(int a, int b) = 0; // 0
    virtual void KVHOSTCALL Reserved1(int a) = 0; // 1
    virtual void KVHOSTCALL Reserved2(int a) = 0; // 2
    virtual void KVHOSTCALL Reserved3(int a, int b) = 0; // 3
    virtual void KVHOSTCALL Reserved4(int a, int b) = 0; // 4
    virtual void KVHOSTCALL Reserved5(int a, int b) = 0; // 5
    virtual void KVHOSTCALL Reserved6(int a, int b) = 0; // 6
    virtual void KVHOSTCALL ApplyDefaultLayout(int ignored) = 0; // 7
    virtual void KVHOSTCALL ReleaseLayout() = 0; // 8
    virtual void KVHOSTCALL Reserved9() = 0; // 9
};

#endif // KV_FACES_H
