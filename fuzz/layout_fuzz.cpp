// Feeds one main file and up to eight page files to the layout reader.
#include "FuzzFolder.h"
#include "QtXmlParser.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzFolder::Initialize(argc, argv, QStringLiteral("layout_fuzz"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QtXmlParser parser;
    if (parser.Parse(FuzzFolder::Write(data, size, QStringLiteral("main.xml")))) {
        for (const XmlSection &section : parser.sections)
            for (const XmlPage &page : section.pages)
                for (const XmlControlRecord &control : page.controls)
                    (void)(qint64(control.x) + control.attrs.size());
    }
    return 0;
}
