#ifndef GROUND_MESSAGE_RECORDER_H
#define GROUND_MESSAGE_RECORDER_H

#include "kv_testing.h"

#include <string>
#include <vector>

// Records every message box while it lives and answers each with IDOK.
class MessageRecorder {
public:
    struct Box {
        HWND owner;
        std::string text;
        std::string caption;
        UINT type;
    };

    MessageRecorder() { KvSetMessageBoxHandler(&MessageRecorder::handle, this); }
    ~MessageRecorder() { KvSetMessageBoxHandler(nullptr, nullptr); }
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    std::vector<Box> boxes;

private:
    static int handle(void *context, HWND owner, const char *text, const char *caption, UINT type)
    {
        static_cast<MessageRecorder *>(context)->boxes.push_back(
            Box{owner, text ? text : "", caption ? caption : "", type});
        return IDOK;
    }
};

#endif // GROUND_MESSAGE_RECORDER_H
