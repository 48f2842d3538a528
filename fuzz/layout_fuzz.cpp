// Feeds one main file and up to eight page files to the layout reader, then
// builds the controls of every page it read.
#include "ControlFactory.h"
#include "FuzzFolder.h"
#include "QtXmlParser.h"
#include "XmlControl.h"

#include <QApplication>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

void BuildControls(QList<XmlControlRecord> &records)
{
    QWidget pageView;
    std::vector<std::unique_ptr<XmlControl>> controls;
    for (XmlControlRecord &record : records) {
        KVChannelRecord *channelInfo = nullptr;
        controls.emplace_back(CreateControl(&pageView, &record, &channelInfo));
    }
}

// Qt sets up fonts, styles and the QML engine's types the first time a
// control needs them and keeps them; done here, that is not taken for a leak
// of the first input.
void WarmUp()
{
    const char *const types[] = { "text", "button", "combobox", "checkbox", "groupbox", "slider",
        "spinbox", "dial", "switch", "lcd", "editbox", "gauge", "progressbar", "table",
        "richeditbox", "radiobutton", "cargauge", "qmlcargauge" };
    QList<XmlControlRecord> records;
    for (const char *type : types) {
        XmlControlRecord record;
        record.type = type;
        record.width = record.height = 50;
        records.append(record);
    }
    BuildControls(records);
}

} // namespace

// Fontconfig caches what it matches for a font asked for the first time, out
// of the leak checker's sight.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The controls are widgets; nothing is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept to the end of the process: Qt's fonts and platform objects stay
    // reachable instead of being reported as leaks at exit.
    static QApplication *app = new QApplication(*argc, *argv);
    (void)app;
    FuzzFolder::Initialize(argc, argv, QStringLiteral("layout_fuzz"));
    WarmUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QtXmlParser parser;
    if (parser.Parse(FuzzFolder::Write(data, size, QStringLiteral("main.xml")))) {
        for (XmlSection &section : parser.sections)
            for (XmlPage &page : section.pages)
                BuildControls(page.controls);
    }
    return 0;
}
