// The plain layout records that the reader builds. All text is UTF-8.
#ifndef XML_RECORDS_H
#define XML_RECORDS_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

struct XmlAttr
{
    QByteArray name;
    QByteArray value;
};

struct XmlControlRecord
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    QByteArray type;
    QList<XmlAttr> attrs;
};

struct XmlPage
{
    QByteArray name;
    QList<XmlControlRecord> controls;
};

struct XmlSection
{
    QByteArray name;
    QList<XmlPage> pages;
};

#endif // XML_RECORDS_H
