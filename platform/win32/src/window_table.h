// The system layer's table of windows, shared by its window, message, hook and
// input sources. Used on the GUI thread, except the lookups, which lock.
#ifndef KV_WINDOW_TABLE_H
#define KV_WINDOW_TABLE_H

#include "kv_qt_window.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <memory>
#include <vector>

namespace kvwin {

struct WindowRecord
{
    HWND hwnd = nullptr;
    QPointer<QWidget> widget;
    HWND parent = nullptr;
    WNDPROC proc = nullptr;
    void *userData = nullptr;
    unsigned flags = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    int id = 0;
    DWORD thread = 0;
    bool alive = true;
    bool destroying = false;
    QRect reportedFrame; // the frame rectangle the window's messages last told about
    QSize pendingFrameSize; // an outer size asked for before the frame was known
    int invalidateCount = 0;
    bool lastEraseFlag = false;
    bool lastWholeFlag = false;
};

using RecordPtr = std::shared_ptr<WindowRecord>;

RecordPtr FindRecord(HWND hwnd); // alive records only
RecordPtr FindRecordOfWidget(const QWidget *widget);
std::vector<RecordPtr> ChildRecords(HWND parent); // children and owned windows, in creation order

// Frame rectangle in screen coordinates.
QRect FrameRect(const WindowRecord &record);

// Runs the WH_GETMESSAGE hooks of the calling thread on msg.
void RunGetMessageHooks(MSG *msg, WPARAM removeFlag);
// Marks msg as produced by SendInput while the hooks see it.
void SetInjectedMessage(const MSG *msg);

// Routes Qt key events of the layer's widgets to the hooks (idempotent).
void InstallKeyTranslation();

} // namespace kvwin

#endif // KV_WINDOW_TABLE_H
