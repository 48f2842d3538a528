/*
 * Marks the parser's lists unsharable from the outside in, so each is its own before its elements
 * are touched.
 */
#include "XmlParser.h"

XmlParser::~XmlParser() = default;

void XmlParser::PinRecords()
{
    sections.setSharable(false);
    for (XmlSection &section : sections) {
        section.pages.setSharable(false);
        for (XmlPage &page : section.pages) {
            page.controls.setSharable(false);
            for (XmlControlRecord &control : page.controls)
                control.attrs.setSharable(false);
        }
    }
}
