#include "ControlFrame.h"

namespace {
ControlFrame *s_frame = nullptr;
} // namespace

ControlFrame &TheControlFrame()
{
    return *s_frame;
}

void RegisterControlFrame(ControlFrame *frame)
{
    s_frame = frame;
}
