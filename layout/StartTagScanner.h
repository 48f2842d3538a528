// A quick pass over raw XML, ahead of the stream reader, for two shapes that
// the reader handles at a cost far beyond the file's size: a start tag with
// many thousands of attributes (it compares their names pair by pair), and
// many references to declared entities (it expands each one, up to thousands
// of characters, before it hands over the text that holds them).
#ifndef START_TAG_SCANNER_H
#define START_TAG_SCANNER_H

#include <QtGlobal>

class QByteArray;
class QIODevice;

class StartTagScanner
{
public:
    enum Result { Fine, TooManyAttributes, TooManyReferences };

    // Scans bytes to their end, or stops at the unit where one start tag
    // holds more than maxAttributes attributes, or where the document makes
    // more than maxReferences references to entities other than the five
    // predefined ones; line and column then tell where, in units of the
    // file's width (bytes, or UTF-16 units after a leading byte order mark).
    Result Scan(const QByteArray &bytes, int maxAttributes, int maxReferences);
    // The same over what device reads from its position to its end, piece by
    // piece, for files too large to hold.
    Result Scan(QIODevice *device, int maxAttributes, int maxReferences);

    int line = 1;
    int column = 1;

private:
    enum State {
        Text,
        Open, // after "<"
        Bang, // after "<!"
        BangDash, // after "<!-"
        Comment,
        CData,
        Declaration,
        Instruction,
        EndTag,
        StartTag,
        Quoted,
        Reference // after "&" in text or in an attribute value
    };

    // Scans the next piece of the file; the ones before it have been scanned.
    template <typename Unit> Result ScanUnits(const Unit *units, qsizetype size);
    template <typename Unit>
    qsizetype Step(const Unit *units, qsizetype at, qsizetype size, Result *result);
    // The unit back units before at, in this piece or in those before it.
    template <typename Unit> uint Before(const Unit *units, qsizetype at, qsizetype back) const;
    template <typename Unit> void Locate(const Unit *units, qsizetype at);
    // Keeps what the next piece needs of the piece just scanned.
    template <typename Unit> void Carry(const Unit *units, qsizetype size);
    Result EndReference();
    void StartReference(State returnTo);

    State state = Text;
    uint quote = 0;
    int bracketDepth = 0;
    State referenceReturn = Text;
    int referenceLength = 0;
    char referenceName[5] = {};
    int attributes = 0;
    int references = 0;
    int maxAttributes = 0;
    int maxReferences = 0;
    // What the pieces already scanned leave for the next: their last two
    // units (the last first), their lines, and the units after their last
    // line break.
    uint carried[2] = {};
    int linesBefore = 0;
    qsizetype columnBefore = 0;
};

#endif // START_TAG_SCANNER_H
