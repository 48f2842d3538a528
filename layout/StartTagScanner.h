// A quick pass over raw XML, ahead of the stream reader, for two shapes that
// the reader handles at a cost far beyond the file's size: a start tag with
// many thousands of attributes (it compares their names pair by pair), and
// many references to declared entities (it expands each one, up to thousands
// of characters, before it hands over the text that holds them).
#ifndef START_TAG_SCANNER_H
#define START_TAG_SCANNER_H

#include <QtGlobal>

class QIODevice;

class StartTagScanner
{
public:
    enum Result { Fine, TooManyAttributes, TooManyReferences };

    // Reads device to its end, or stops at the position where one start tag
    // holds more than maxAttributes attributes, or where the document makes
    // more than maxReferences references to entities other than the five
    // predefined ones.
    Result Scan(QIODevice *device, int maxAttributes, int maxReferences);

    int line = 1;
    int column = 1;

private:
    enum State {
        Text,
        Open,        // after "<"
        Bang,        // after "<!"
        BangDash,    // after "<!-"
        Comment,
        CData,
        Declaration,
        Instruction,
        EndTag,
        StartTag,
        Quoted,
        Reference    // after "&" in text or in an attribute value
    };

    Result Step(uint unit);
    Result EndReference();
    void Advance(uint unit);

    State state = Text;
    uint quote = 0;
    uint previous = 0;
    uint beforePrevious = 0;
    int bracketDepth = 0;
    State referenceReturn = Text;
    int referenceLength = 0;
    char referenceName[5] = {};
    int attributes = 0;
    int references = 0;
    int maxAttributes = 0;
    int maxReferences = 0;
};

#endif // START_TAG_SCANNER_H
