// The tests' one stand-in for message boxes: each box shown while a recorder
// records is kept, in order, and answered instead of shown.
#ifndef MESSAGE_BOX_RECORDER_H
#define MESSAGE_BOX_RECORDER_H

#include <QByteArray>
#include <QList>

#include <deque>

#include "windows.h"

struct RecordedBox
{
    HWND owner;
    QByteArray text;
    QByteArray caption;
    UINT type;
    // Shown on the Qt application's thread (false without an application).
    bool onGuiThread;
};

class MessageBoxRecorder
{
public:
    // Records from construction on, or only from Start() when recording is
    // false; until Stop() or destruction.
    explicit MessageBoxRecorder(bool recording = true);
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder &) = delete;
    MessageBoxRecorder &operator=(const MessageBoxRecorder &) = delete;

    // Becomes the system layer's message box handler.
    void Start();
    // Leaves the system layer without a handler, when recording.
    void Stop();

    // The texts of the boxes shown, in order.
    QList<QByteArray> texts() const;

    QList<RecordedBox> shown;
    // The answers to the next boxes, in order; IDOK once none is left.
    std::deque<int> answers;

private:
    static int Record(void *context, HWND owner, const char *text, const char *caption, UINT type);

    bool m_recording = false;
};

#endif // MESSAGE_BOX_RECORDER_H
