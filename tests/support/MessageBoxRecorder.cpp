/*
 * Hands the system layer a static callback with the recorder as its context, so each box reaches
 * Record, which stores it and returns the next queued answer.
 */
#include "MessageBoxRecorder.h"

#include <QCoreApplication>
#include <QThread>

#include "kv_testing.h"

MessageBoxRecorder::MessageBoxRecorder(bool recording)
{
    if (recording)
        Start();
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    Stop();
}

void MessageBoxRecorder::Start()
{
    KvSetMessageBoxHandler(&MessageBoxRecorder::Record, this);
    m_recording = true;
}

void MessageBoxRecorder::Stop()
{
    // A recorder that never started must not remove a handler that another one installed.
    if (!m_recording)
        return;
    KvSetMessageBoxHandler(nullptr, nullptr);
    m_recording = false;
}

QList<QByteArray> MessageBoxRecorder::texts() const
{
    QList<QByteArray> result;
    for (const RecordedBox &box : shown)
        result.append(box.text);
    return result;
}

int MessageBoxRecorder::Record(
    void *context, HWND owner, const char *text, const char *caption, UINT type)
{
    auto *self = static_cast<MessageBoxRecorder *>(context);
    const QCoreApplication *application = QCoreApplication::instance();
    // Null strings are stored as empty ones, and the copies outlive the caller's buffers.
    self->shown.append({ owner, QByteArray(text ? text : ""), QByteArray(caption ? caption : ""),
        type, application && QThread::currentThread() == application->thread() });
    if (self->answers.empty())
        return IDOK;
    const int answer = self->answers.front();
    self->answers.pop_front();
    return answer;
}
