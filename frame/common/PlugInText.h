// Hands one of a plug-in's fixed texts to the host: the text and its size in
// bytes, the closing NUL counted. Either out argument may be null.
#ifndef KV_PLUG_IN_TEXT_H
#define KV_PLUG_IN_TEXT_H

#include <cstddef>

template <std::size_t Size>
inline void HandOutPlugInText(const char (&text)[Size], const char **out, int *length)
{
    if (out)
        *out = text;
    if (length)
        *length = int(Size);
}

#endif // KV_PLUG_IN_TEXT_H
