// A quick pass over raw XML that finds the start tag with the most attributes.
// The stream reader checks attribute names for repeats pair by pair, so one
// tag with many thousands of attributes would stall it for minutes.
#ifndef START_TAG_SCANNER_H
#define START_TAG_SCANNER_H

#include <QtGlobal>

class QIODevice;

class StartTagScanner
{
public:
    // Reads device to its end. Stops early, with the position of the tag, once
    // a start tag holds more than limit attributes.
    bool Scan(QIODevice *device, int limit);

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
        Quoted
    };

    bool Step(uint unit, int limit);
    void Advance(uint unit);

    State state = Text;
    uint quote = 0;
    uint previous = 0;
    uint beforePrevious = 0;
    int bracketDepth = 0;
    int attributes = 0;
};

#endif // START_TAG_SCANNER_H
