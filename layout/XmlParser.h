// The layout reader's interface: it owns every record it builds.
#ifndef XML_PARSER_H
#define XML_PARSER_H

#include "XmlRecords.h"

#include <QByteArray>
#include <QList>
#include <QString>

class XmlParser
{
public:
    XmlParser() = default;
    virtual ~XmlParser();
    XmlParser(const XmlParser &) = delete;
    XmlParser &operator=(const XmlParser &) = delete;

    // Reads the layout whose main file is at path (UTF-8) and appends its
    // sections. On false a message box has been shown and nothing appended.
    virtual bool Parse(const QByteArray &path) = 0;

    // Controls keep pointers into these lists, so every record must stay where
    // it is once Parse has returned: the parser keeps none of its lists shared
    // with a copy, so reaching a record never moves it.
    QList<XmlSection> sections;
    QString mode;

protected:
    // Makes every list below sections unsharable, so that copies taken by
    // callers are deep and never make the parser's own lists detach.
    void PinRecords();
};

#endif // XML_PARSER_H
