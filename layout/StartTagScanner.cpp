#include "StartTagScanner.h"

#include <QByteArray>
#include <QIODevice>

namespace {

enum class Width { Byte, Utf16LittleEndian, Utf16BigEndian };

Width DetectWidth(const char *data, qint64 size)
{
    if (size < 2)
        return Width::Byte;
    const uchar first = uchar(data[0]);
    const uchar second = uchar(data[1]);
    if ((first == 0xFF && second == 0xFE) || (first == '<' && second == 0))
        return Width::Utf16LittleEndian;
    if ((first == 0xFE && second == 0xFF) || (first == 0 && second == '<'))
        return Width::Utf16BigEndian;
    return Width::Byte;
}

} // namespace

StartTagScanner::Result StartTagScanner::Scan(QIODevice *device, int maxAttributes,
                                              int maxReferences)
{
    this->maxAttributes = maxAttributes;
    this->maxReferences = maxReferences;
    char buffer[65536];
    Width width = Width::Byte;
    bool first = true;
    int pendingByte = -1;
    for (;;) {
        const qint64 size = device->read(buffer, sizeof buffer);
        if (size <= 0)
            return Fine;
        if (first) {
            width = DetectWidth(buffer, size);
            first = false;
        }
        for (qint64 i = 0; i < size; ++i) {
            uint unit = uchar(buffer[i]);
            if (width != Width::Byte) {
                if (pendingByte < 0) {
                    pendingByte = int(unit);
                    continue;
                }
                unit = width == Width::Utf16LittleEndian ? uint(pendingByte) | (unit << 8)
                                                         : (uint(pendingByte) << 8) | unit;
                pendingByte = -1;
                if (unit == 0xFEFF && line == 1 && column == 1)
                    continue;
            }
            const Result result = Step(unit);
            if (result != Fine)
                return result;
        }
    }
}

StartTagScanner::Result StartTagScanner::Step(uint unit)
{
    switch (state) {
    case Text:
        if (unit == '<') {
            state = Open;
        } else if (unit == '&') {
            referenceReturn = Text;
            referenceLength = 0;
            state = Reference;
        }
        break;
    case Open:
        if (unit == '!') {
            state = Bang;
        } else if (unit == '?') {
            state = Instruction;
        } else if (unit == '/') {
            state = EndTag;
        } else {
            state = StartTag;
            attributes = 0;
        }
        break;
    case Bang:
        state = unit == '-' ? BangDash : unit == '[' ? CData : Declaration;
        bracketDepth = unit == '[' ? 1 : 0;
        break;
    case BangDash:
        state = unit == '-' ? Comment : Declaration;
        break;
    case Comment:
        if (unit == '>' && previous == '-' && beforePrevious == '-')
            state = Text;
        break;
    case CData:
        if (unit == '>' && previous == ']' && beforePrevious == ']')
            state = Text;
        break;
    case Instruction:
        if (unit == '>' && previous == '?')
            state = Text;
        break;
    case Declaration:
        if (quote) {
            if (unit == quote) {
                quote = 0;
            } else if (unit == '&') {
                referenceReturn = Declaration;
                referenceLength = 0;
                state = Reference;
            }
        } else if (unit == '"' || unit == '\'') {
            quote = unit;
        } else if (unit == '[') {
            ++bracketDepth;
        } else if (unit == ']') {
            bracketDepth = qMax(0, bracketDepth - 1);
        } else if (unit == '>' && bracketDepth == 0) {
            state = Text;
        }
        break;
    case EndTag:
        if (unit == '>')
            state = Text;
        break;
    case StartTag:
        if (unit == '"' || unit == '\'') {
            quote = unit;
            state = Quoted;
        } else if (unit == '=') {
            if (++attributes > maxAttributes)
                return TooManyAttributes;
        } else if (unit == '>') {
            state = Text;
        }
        break;
    case Quoted:
        if (unit == quote) {
            quote = 0;
            state = StartTag;
        } else if (unit == '&') {
            referenceReturn = Quoted;
            referenceLength = 0;
            state = Reference;
        }
        break;
    case Reference:
        if (unit == ';' || unit == '<' || unit == '&' || unit == quote || unit <= ' ') {
            state = referenceReturn;
            if (EndReference() != Fine)
                return TooManyReferences;
            if (unit != ';')
                return Step(unit);
        } else if (referenceLength < int(sizeof referenceName)) {
            referenceName[referenceLength++] = char(unit < 0x80 ? unit : 0x80);
        } else {
            referenceLength = int(sizeof referenceName) + 1;
        }
        break;
    }
    Advance(unit);
    return Fine;
}

StartTagScanner::Result StartTagScanner::EndReference()
{
    // Character references and the predefined entities expand to one character.
    static const char *const predefined[] = { "lt", "gt", "amp", "apos", "quot" };
    if (referenceLength > 0 && referenceName[0] == '#')
        return Fine;
    if (referenceLength < int(sizeof referenceName)) {
        const QByteArray name(referenceName, referenceLength);
        for (const char *known : predefined) {
            if (name == known)
                return Fine;
        }
    }
    return ++references > maxReferences ? TooManyReferences : Fine;
}

void StartTagScanner::Advance(uint unit)
{
    beforePrevious = previous;
    previous = unit;
    if (unit == '\n') {
        ++line;
        column = 1;
    } else {
        ++column;
    }
}
