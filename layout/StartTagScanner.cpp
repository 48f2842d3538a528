#include "StartTagScanner.h"

#include <QByteArray>
#include <QVector>

#include <algorithm>

namespace {

enum class Width { Byte, Utf16LittleEndian, Utf16BigEndian };

Width DetectWidth(const QByteArray &bytes)
{
    if (bytes.size() < 2)
        return Width::Byte;
    const uchar first = uchar(bytes[0]);
    const uchar second = uchar(bytes[1]);
    if ((first == 0xFF && second == 0xFE) || (first == '<' && second == 0))
        return Width::Utf16LittleEndian;
    if ((first == 0xFE && second == 0xFF) || (first == 0 && second == '<'))
        return Width::Utf16BigEndian;
    return Width::Byte;
}

// The UTF-16 units of bytes, without the byte order marks it starts with.
QVector<char16_t> Utf16Units(const QByteArray &bytes, Width width)
{
    QVector<char16_t> units;
    units.reserve(bytes.size() / 2);
    for (int i = 0; i + 1 < bytes.size(); i += 2) {
        const uint first = uchar(bytes[i]);
        const uint second = uchar(bytes[i + 1]);
        const char16_t unit = char16_t(width == Width::Utf16LittleEndian ? first | (second << 8)
                                                                         : (first << 8) | second);
        if (unit != 0xFEFF || !units.isEmpty())
            units.append(unit);
    }
    return units;
}

template <typename Unit>
bool IsStartTagMark(Unit unit)
{
    return unit == '"' || unit == '\'' || unit == '=' || unit == '>';
}

// Where the next unit equal to mark is, from at on.
template <typename Unit>
qsizetype SkipTo(uint mark, const Unit *units, qsizetype at, qsizetype size)
{
    while (at < size && units[at] != mark)
        ++at;
    return at;
}

template <typename Unit>
uint At(const Unit *units, qsizetype at)
{
    return at >= 0 ? uint(units[at]) : 0;
}

} // namespace

StartTagScanner::Result StartTagScanner::Scan(const QByteArray &bytes, int maxAttributes,
                                              int maxReferences)
{
    this->maxAttributes = maxAttributes;
    this->maxReferences = maxReferences;
    const Width width = DetectWidth(bytes);
    if (width == Width::Byte)
        return ScanUnits(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size());
    const QVector<char16_t> units = Utf16Units(bytes, width);
    return ScanUnits(units.constData(), units.size());
}

template <typename Unit>
StartTagScanner::Result StartTagScanner::ScanUnits(const Unit *units, qsizetype size)
{
    Result result = Fine;
    for (qsizetype at = 0; at < size;) {
        at = Step(units, at, size, &result);
        if (result != Fine) {
            Locate(units, at);
            return result;
        }
    }
    return Fine;
}

// Takes the unit at at, and the units after it that cannot change the state;
// returns where to go on, or on failure the failing unit.
template <typename Unit>
qsizetype StartTagScanner::Step(const Unit *units, qsizetype at, qsizetype size, Result *result)
{
    const uint unit = units[at];
    switch (state) {
    case Text:
        if (unit == '<') {
            state = Open;
        } else if (unit == '&') {
            StartReference(Text);
        } else {
            while (++at < size && units[at] != '<' && units[at] != '&') {
            }
            return at;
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
        if (unit == '>' && At(units, at - 1) == '-' && At(units, at - 2) == '-') {
            state = Text;
            break;
        }
        return SkipTo('>', units, at + 1, size);
    case CData:
        if (unit == '>' && At(units, at - 1) == ']' && At(units, at - 2) == ']') {
            state = Text;
            break;
        }
        return SkipTo('>', units, at + 1, size);
    case Instruction:
        if (unit == '>' && At(units, at - 1) == '?') {
            state = Text;
            break;
        }
        return SkipTo('>', units, at + 1, size);
    case Declaration:
        if (quote) {
            if (unit == quote)
                quote = 0;
            else if (unit == '&')
                StartReference(Declaration);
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
        if (unit == '>') {
            state = Text;
            break;
        }
        return SkipTo('>', units, at + 1, size);
    case StartTag:
        if (unit == '"' || unit == '\'') {
            quote = unit;
            state = Quoted;
        } else if (unit == '=') {
            if (++attributes > maxAttributes) {
                *result = TooManyAttributes;
                return at;
            }
        } else if (unit == '>') {
            state = Text;
        } else {
            while (++at < size && !IsStartTagMark(units[at])) {
            }
            return at;
        }
        break;
    case Quoted:
        if (unit == quote) {
            quote = 0;
            state = StartTag;
        } else if (unit == '&') {
            StartReference(Quoted);
        } else {
            while (++at < size && units[at] != quote && units[at] != '&') {
            }
            return at;
        }
        break;
    case Reference:
        if (unit == ';' || unit == '<' || unit == '&' || unit == quote || unit <= ' ') {
            state = referenceReturn;
            if (EndReference() != Fine) {
                *result = TooManyReferences;
                return at;
            }
            // Any other end of the name belongs to the state it returns to.
            if (unit != ';')
                return at;
        } else if (referenceLength < int(sizeof referenceName)) {
            referenceName[referenceLength++] = char(unit < 0x80 ? unit : 0x80);
        } else {
            referenceLength = int(sizeof referenceName) + 1;
        }
        break;
    }
    return at + 1;
}

template <typename Unit>
void StartTagScanner::Locate(const Unit *units, qsizetype at)
{
    const Unit *end = units + at;
    line = 1 + int(std::count(units, end, Unit('\n')));
    const auto lastNewline = std::find(std::make_reverse_iterator(end),
                                       std::make_reverse_iterator(units), Unit('\n'));
    column = 1 + int(end - lastNewline.base());
}

void StartTagScanner::StartReference(State returnTo)
{
    referenceReturn = returnTo;
    referenceLength = 0;
    state = Reference;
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
