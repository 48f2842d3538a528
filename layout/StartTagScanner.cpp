/*
 * Walks XML text with a state machine that counts the attributes of each start tag and the entity
 * references of the whole document, stopping at the first count above its limit. Scan chooses the
 * unit width, ScanUnits drives Step over the units, and Locate turns a failing position into line
 * and column. State, counts and the last two units are members, so a construct may be split
 * between pieces read from a device. Scan sets only the limits, so each document needs a fresh
 * scanner.
 */
#include "StartTagScanner.h"

#include <QByteArray>
#include <QIODevice>
#include <QVector>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

enum class Width { Byte, Utf16LittleEndian, Utf16BigEndian };

// Looks for a byte order mark, or failing that for a '<' paired with a zero byte: 3C 00 is
// little-endian, 00 3C big-endian. Anything else, including input shorter than two bytes, is
// scanned as bytes.
Width DetectWidth(const char *data, qsizetype size)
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

// Turns the bytes of a UTF-16 file into its units, piece by piece: a byte
// left over from one piece pairs with the first of the next, and the byte
// order marks the file starts with are dropped.
class Utf16Decoder
{
public:
    explicit Utf16Decoder(Width width)
        : width(width)
    {
    }

    // The result refers to the decoder's own buffer, which the next call overwrites.
    const QVector<char16_t> &Decode(const char *data, qsizetype size)
    {
        units.clear();
        // The extra one covers a byte left from the piece before: with one pending, 3 bytes
        // complete 2 units, which is 3 / 2 + 1.
        units.reserve(int(size / 2 + 1));
        for (qsizetype i = 0; i < size; ++i) {
            const uint byte = uchar(data[i]);
            if (pendingByte < 0) {
                pendingByte = int(byte);
                continue;
            }
            const uint first = uint(pendingByte);
            pendingByte = -1;
            // Both 3C 00 in little-endian and 00 3C in big-endian order give 0x003C.
            const char16_t unit = char16_t(
                width == Width::Utf16LittleEndian ? first | (byte << 8) : (first << 8) | byte);
            if (unit == 0xFEFF && !started)
                continue;
            started = true;
            units.append(unit);
        }
        return units;
    }

private:
    Width width;
    int pendingByte = -1;
    bool started = false;
    QVector<char16_t> units;
};

// Where the next unit equal to mark is, from at on.
template <typename Unit>
qsizetype SkipTo(uint mark, const Unit *units, qsizetype at, qsizetype size)
{
    while (at < size && units[at] != mark)
        ++at;
    return at;
}

} // namespace

StartTagScanner::Result StartTagScanner::Scan(
    const QByteArray &bytes, int maxAttributes, int maxReferences)
{
    this->maxAttributes = maxAttributes;
    this->maxReferences = maxReferences;
    const Width width = DetectWidth(bytes.constData(), bytes.size());
    // UTF-8 needs no decoding: the marks searched for are ASCII, and their byte values never occur
    // inside a longer UTF-8 character.
    if (width == Width::Byte)
        return ScanUnits(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size());
    Utf16Decoder decoder(width);
    const QVector<char16_t> &units = decoder.Decode(bytes.constData(), bytes.size());
    return ScanUnits(units.constData(), units.size());
}

StartTagScanner::Result StartTagScanner::Scan(
    QIODevice *device, int maxAttributes, int maxReferences)
{
    this->maxAttributes = maxAttributes;
    this->maxReferences = maxReferences;
    QByteArray piece(1 << 16, Qt::Uninitialized);
    std::unique_ptr<Utf16Decoder> decoder;
    bool first = true;
    for (;;) {
        const qint64 size = device->read(piece.data(), piece.size());
        if (size <= 0)
            return Fine;
        if (first) {
            first = false;
            // Only the first piece can hold the start of the file, so the width found here applies
            // to all later ones.
            const Width width = DetectWidth(piece.constData(), size);
            if (width != Width::Byte)
                decoder.reset(new Utf16Decoder(width));
        }
        Result result;
        if (decoder) {
            const QVector<char16_t> &units = decoder->Decode(piece.constData(), size);
            result = ScanUnits(units.constData(), units.size());
            // Must follow ScanUnits, which still needs the tail and the line totals of the earlier
            // pieces.
            Carry(units.constData(), units.size());
        } else {
            const uchar *units = reinterpret_cast<const uchar *>(piece.constData());
            result = ScanUnits(units, size);
            Carry(units, size);
        }
        if (result != Fine)
            return result;
    }
}

template <typename Unit>
StartTagScanner::Result StartTagScanner::ScanUnits(const Unit *units, qsizetype size)
{
    Result result = Fine;
    for (qsizetype at = 0; at < size;) {
        // Step may return the same position when a unit ends a reference. The loop still advances,
        // because the state returned to is never Reference and takes that unit itself.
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
            const Unit *next = units + at + 1;
            const Unit *const end = units + size;
            while (next != end && *next != '<' && *next != '&')
                ++next;
            return next - units;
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
            // The count is per tag, so it starts again here, while references keeps adding up.
            state = StartTag;
            attributes = 0;
        }
        break;
    case Bang:
        // A single '-' does not make a comment yet, so BangDash waits for the second one.
        state = unit == '-' ? BangDash : unit == '[' ? CData : Declaration;
        bracketDepth = unit == '[' ? 1 : 0;
        break;
    case BangDash:
        state = unit == '-' ? Comment : Declaration;
        break;
    case Comment:
        // The end is recognised backwards: SkipTo stops at each '>', and the two units before it
        // decide. Before can fetch them from the previous piece when "-->" is split.
        if (unit == '>' && Before(units, at, 1) == '-' && Before(units, at, 2) == '-') {
            state = Text;
            break;
        }
        // Starts one further on, since SkipTo from at would stop at the same '>' forever.
        return SkipTo('>', units, at + 1, size);
    case CData:
        if (unit == '>' && Before(units, at, 1) == ']' && Before(units, at, 2) == ']') {
            state = Text;
            break;
        }
        return SkipTo('>', units, at + 1, size);
    case Instruction:
        if (unit == '>' && Before(units, at, 1) == '?') {
            state = Text;
            break;
        }
        return SkipTo('>', units, at + 1, size);
    case Declaration:
        // Within quotes, brackets and '>' are plain text; only the closing quote and references
        // matter.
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
            // Held at zero, because below it the test for depth 0 would miss the closing '>'.
            bracketDepth = qMax(0, bracketDepth - 1);
        } else if (unit == '>' && bracketDepth == 0) {
            // In <!DOCTYPE a [<!ENTITY b "c">]> the first '>' comes at depth 1 and is passed over;
            // the last comes at depth 0 and ends the declaration.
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
            // Keeps which mark opened the value, so the other kind may appear inside it.
            quote = unit;
            state = Quoted;
        } else if (unit == '=') {
            // Outside quotes one '=' stands for one attribute, so names need no parsing. With a
            // limit of 2, <a b="1" c="2" d="3"> fails at the third '='.
            if (++attributes > maxAttributes) {
                *result = TooManyAttributes;
                return at;
            }
        } else if (unit == '>') {
            state = Text;
        } else {
            const Unit *next = units + at + 1;
            const Unit *const end = units + size;
            while (next != end && !(*next == '"' || *next == '\'' || *next == '=' || *next == '>'))
                ++next;
            return next - units;
        }
        break;
    case Quoted:
        if (unit == quote) {
            quote = 0;
            state = StartTag;
        } else if (unit == '&') {
            StartReference(Quoted);
        } else {
            const Unit *next = units + at + 1;
            const Unit *const end = units + size;
            const uint closing = quote;
            while (next != end && *next != closing && *next != '&')
                ++next;
            return next - units;
        }
        break;
    case Reference:
        // A name also ends at units that cannot belong to it, such as a blank or the value's
        // closing quote, so an unfinished reference does not swallow the markup after it.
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
            // Units beyond ASCII are stored as 0x80, which no predefined name contains. Merely cut
            // to a byte, 0x016C would pass for 'l'.
            referenceName[referenceLength++] = char(unit < 0x80 ? unit : 0x80);
        } else {
            // Marks the name as too long to compare, and stays at this value however many units
            // follow.
            referenceLength = int(sizeof referenceName) + 1;
        }
        break;
    }
    return at + 1;
}

template <typename Unit>
uint StartTagScanner::Before(const Unit *units, qsizetype at, qsizetype back) const
{
    // carried[0] is the unit just before this piece and carried[1] the one before that. At
    // position 0, two back is index 1; at position 1 it is index 0. More than two back is not
    // kept.
    return at >= back ? uint(units[at - back]) : carried[back - at - 1];
}

template <typename Unit> void StartTagScanner::Locate(const Unit *units, qsizetype at)
{
    const Unit *end = units + at;
    line = 1 + linesBefore + int(std::count(units, end, Unit('\n')));
    const auto lastNewline
        = std::find(std::make_reverse_iterator(end), std::make_reverse_iterator(units), Unit('\n'));
    // base() points just past the last newline, or to units if this piece has none, and then the
    // column goes on from columnBefore. For "ab\ncd" with at on 'd', it is 1 + 4 - 3 = 2. Columns
    // count units, not characters.
    column = 1 + int(lastNewline.base() == units ? columnBefore + at : end - lastNewline.base());
}

template <typename Unit> void StartTagScanner::Carry(const Unit *units, qsizetype size)
{
    if (size >= 2) {
        carried[0] = units[size - 1];
        carried[1] = units[size - 2];
    } else if (size == 1) {
        // The former last unit moves back before it is overwritten, so a one-unit piece still
        // leaves two units of history.
        carried[1] = carried[0];
        carried[0] = units[0];
    }
    const Unit *end = units + size;
    linesBefore += int(std::count(units, end, Unit('\n')));
    const auto lastNewline
        = std::find(std::make_reverse_iterator(end), std::make_reverse_iterator(units), Unit('\n'));
    // Grows over pieces without a newline and starts again after the last newline of a piece that
    // has one.
    columnBefore = lastNewline.base() == units ? columnBefore + size : end - lastNewline.base();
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
    // The length is tested first, as the buffer still holds the previous name when this one is
    // empty.
    if (referenceLength > 0 && referenceName[0] == '#')
        return Fine;
    // Compared in place: a document may hold millions of references.
    if (referenceLength < int(sizeof referenceName)) {
        for (const char *known : predefined) {
            // The name has no terminator, so lengths must agree first; memcmp alone would accept
            // "am" for "amp".
            if (qstrlen(known) == uint(referenceLength)
                && std::memcmp(referenceName, known, size_t(referenceLength)) == 0)
                return Fine;
        }
    }
    // The limit itself is allowed: with a maximum of 3, the fourth counted reference fails.
    return ++references > maxReferences ? TooManyReferences : Fine;
}
