// Feeds one top file and up to eight page files to the designer's import reader.
#include "FuzzFolder.h"
#include "ImportXmlParser.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzFolder::Initialize(argc, argv, QStringLiteral("import_fuzz"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ImportXmlParser parser;
    if (parser.Parse(FuzzFolder::Write(data, size, QStringLiteral("top.xml")))) {
        for (const ImportSection &section : parser.sections)
            for (const ImportPage &page : section.pages)
                for (const XmlControlRecord &control : page.controls)
                    (void)(qint64(control.x) + control.attrs.size() + page.orientation.size());
    }
    return 0;
}
