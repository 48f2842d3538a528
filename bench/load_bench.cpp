// Loading a layout of 100 pages x 50 controls until its first page is shown
// and painted, against QUiLoader loading an equivalent .ui (the same widgets
// at the same geometry, a navigator tree beside a stack of the pages) and
// showing it. Two sets: plain widget kinds on both sides, and every control
// type against the closest Qt widget. Peak memory is measured in a fresh
// child process per side.
//
//   load_bench [runs]
//   load_bench --child panel|uiloader plain|all FOLDER   (one cold load, for the memory)
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QQuickView>
#include <QQuickWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUiLoader>
#include <QWindow>
#include <QXmlStreamWriter>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "bench_support.h"
#include "panel_layout_writer.h"

namespace {

// Both writers use these counts, so the two sides hold the same 100 pages and 5000 controls.
const int kSections = 10;
const int kPagesPerSection = 10;
const int kControlsPerPage = 50;
// Names the layout's main file as well. RunChild rebuilds the path from it without writing
// anything.
const QByteArray kModelId = "L";

// A control type and the Qt widget a developer would use in its place, with
// the property its caption goes in.
struct Kind
{
    const char *type;
    const char *widget;
    // Null where the widget has no caption property. The .ui then leaves the caption out, while
    // the panel's layout writes one for every control.
    const char *captionProperty;
};

// Control c takes entry c % 10, so a page of 50 holds five of each kind.
const Kind kPlainKinds[] = {
    { "text", "QLabel", "text" },
    { "button", "QPushButton", "text" },
    { "combobox", "QComboBox", nullptr },
    { "checkbox", "QCheckBox", "text" },
    { "groupbox", "QGroupBox", "title" },
    { "slider", "QSlider", nullptr },
    { "spinbox", "QDoubleSpinBox", nullptr },
    { "lcd", "QLCDNumber", nullptr },
    { "editbox", "QLineEdit", nullptr },
    { "progressbar", "QProgressBar", nullptr },
};

// With 18 kinds a page of 50 holds three of each of the first 14 and two of each of the last four,
// which makes 200 QML gauges in the whole layout.
const Kind kAllKinds[] = {
    { "text", "QLabel", "text" },
    { "button", "QPushButton", "text" },
    { "combobox", "QComboBox", nullptr },
    { "checkbox", "QCheckBox", "text" },
    { "groupbox", "QGroupBox", "title" },
    { "slider", "QSlider", nullptr },
    { "spinbox", "QDoubleSpinBox", nullptr },
    { "dial", "QDial", nullptr },
    { "switch", "QCheckBox", "text" },
    { "lcd", "QLCDNumber", nullptr },
    { "editbox", "QLineEdit", nullptr },
    { "gauge", "QDial", nullptr },
    { "progressbar", "QProgressBar", nullptr },
    { "table", "QTableWidget", nullptr },
    { "richeditbox", "QTextEdit", nullptr },
    { "radiobutton", "QRadioButton", "text" },
    { "cargauge", "QWidget", nullptr },
    { "qmlcargauge", "QQuickWidget", nullptr },
};

struct KindSet
{
    // Serves as the set's folder name and as the child's command-line argument too, so it has to
    // be unique and usable as a file name.
    const char *name;
    const char *label;
    const Kind *kinds;
    int count;
};

const KindSet kSets[] = {
    { "plain", "load, ten plain kinds vs QUiLoader", kPlainKinds, int(std::size(kPlainKinds)) },
    { "all", "load, all kinds vs QUiLoader, closest widgets", kAllKinds,
        int(std::size(kAllKinds)) },
};

// The reference points into the static table and stays valid for the whole run. An unknown name
// ends the process with status 2.
const KindSet &SetNamed(const QByteArray &name)
{
    for (const KindSet &set : kSets) {
        if (name == set.name)
            return set;
    }
    std::fprintf(stderr, "no kind set %s\n", name.constData());
    std::exit(2);
}

// Ten columns at a pitch of 60 x 40, with a gap of 4 pixels. Control 23 sits in column 3, row 2,
// at (180, 80). Both writers take their geometry from here, which keeps the two sides comparable.
QRect ControlRect(int c)
{
    return QRect((c % 10) * 60, (c / 10) * 40, 56, 36);
}

QByteArray Caption(int c)
{
    return "Control " + QByteArray::number(c);
}

// Builds the sections in memory and writes them in one call, returning the path of the main file.
// The kind is picked by c % count, exactly as in WriteUiFile, so control c is the same kind on
// both sides.
QString WritePanelLayout(BenchHost &bench, const QString &root, const KindSet &set)
{
    QList<LayoutSection> sections;
    for (int s = 0; s < kSections; ++s) {
        LayoutSection section { "Section " + QByteArray::number(s), {} };
        for (int p = 0; p < kPagesPerSection; ++p) {
            LayoutPage page { "Page " + QByteArray::number(s) + '.' + QByteArray::number(p), {} };
            for (int c = 0; c < kControlsPerPage; ++c) {
                const QRect r = ControlRect(c);
                const QByteArray rect = QByteArray::number(r.x()) + ' ' + QByteArray::number(r.y())
                    + ' ' + QByteArray::number(r.width()) + ' ' + QByteArray::number(r.height());
                page.controls.append({ set.kinds[c % set.count].type, rect,
                    { { "id", "c" + QByteArray::number(c) }, { "caption", Caption(c) } } });
            }
            // Appended by copy, so the page must have all its controls by now. The same holds for
            // the section below.
            section.pages.append(page);
        }
        sections.append(section);
    }
    return WriteLayout(bench.UseLayoutFolder(root, kModelId), kModelId, sections);
}

// Expects a widget element that is open and whose attributes are written already, since an
// attribute can't follow a child element. The two end calls close the rect, then the property.
void WriteRect(QXmlStreamWriter &xml, const QRect &r)
{
    xml.writeStartElement("property");
    xml.writeAttribute("name", "geometry");
    xml.writeStartElement("rect");
    xml.writeTextElement("x", QString::number(r.x()));
    xml.writeTextElement("y", QString::number(r.y()));
    xml.writeTextElement("width", QString::number(r.width()));
    xml.writeTextElement("height", QString::number(r.height()));
    xml.writeEndElement();
    xml.writeEndElement();
}

// Works for widgets, tree columns and tree items alike, as a .ui describes the texts of all three
// with the same string property.
void WriteStringProperty(QXmlStreamWriter &xml, const char *name, const QString &value)
{
    xml.writeStartElement("property");
    xml.writeAttribute("name", name);
    xml.writeTextElement("string", value);
    xml.writeEndElement();
}

// Mirrors the panel's navigator: one item per section with the page items nested inside it. It
// takes the left 170 pixels, and WriteUiFile starts the page stack at that x.
void WriteNavigator(QXmlStreamWriter &xml, const QSize &size)
{
    xml.writeStartElement("widget");
    xml.writeAttribute("class", "QTreeWidget");
    xml.writeAttribute("name", "navigator");
    WriteRect(xml, QRect(0, 0, 170, size.height()));
    xml.writeStartElement("column");
    WriteStringProperty(xml, "text", "Pages");
    xml.writeEndElement();
    for (int s = 0; s < kSections; ++s) {
        xml.writeStartElement("item");
        WriteStringProperty(xml, "text", QString("Section %1").arg(s));
        for (int p = 0; p < kPagesPerSection; ++p) {
            xml.writeStartElement("item");
            WriteStringProperty(xml, "text", QString("Page %1.%2").arg(s).arg(p));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

// The .ui QUiLoader reads in place of the layout, as big as the panel's window.
QString WriteUiFile(const QString &root, const KindSet &set, const QSize &size)
{
    // The document is composed in memory and written in one piece, so a single size comparison
    // detects a short write.
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("ui");
    xml.writeAttribute("version", "4.0");
    xml.writeTextElement("class", "Load");
    xml.writeStartElement("widget");
    xml.writeAttribute("class", "QWidget");
    xml.writeAttribute("name", "Load");
    WriteRect(xml, QRect(QPoint(0, 0), size));
    WriteNavigator(xml, size);
    xml.writeStartElement("widget");
    xml.writeAttribute("class", "QStackedWidget");
    xml.writeAttribute("name", "pages");
    WriteRect(xml, QRect(170, 0, size.width() - 170, size.height()));
    // Pages are numbered straight through, 0 to 99, as the stack knows no sections. Being direct
    // children of the QStackedWidget, the loader adds them as its pages.
    for (int p = 0; p < kSections * kPagesPerSection; ++p) {
        xml.writeStartElement("widget");
        xml.writeAttribute("class", "QWidget");
        xml.writeAttribute("name", QString("page%1").arg(p));
        for (int c = 0; c < kControlsPerPage; ++c) {
            const Kind &kind = set.kinds[c % set.count];
            xml.writeStartElement("widget");
            xml.writeAttribute("class", kind.widget);
            // The page number is part of the name, as in c12_7, which keeps object names unique
            // across the file.
            xml.writeAttribute("name", QString("c%1_%2").arg(p).arg(c));
            WriteRect(xml, ControlRect(c));
            if (kind.captionProperty)
                WriteStringProperty(xml, kind.captionProperty, QString::fromUtf8(Caption(c)));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    // Closes the stack, the top widget and the ui element, in that order.
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    const QString path = root + "/load.ui";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    return path;
}

// QUiLoader with the Qt Quick widget a developer would register for the
// scene: the same scene file the panel's QML gauges show.
class SceneLoader : public QUiLoader
{
public:
    explicit SceneLoader(const QUrl &scene)
        : scene(scene)
    {
    }

    // QUiLoader calls this for the widgets it builds. Only QQuickWidget is handled here, to give
    // it the scene. All other classes go to the base class, without which they wouldn't be
    // created.
    QWidget *createWidget(const QString &className, QWidget *parent, const QString &name) override
    {
        if (className != QLatin1String("QQuickWidget"))
            return QUiLoader::createWidget(className, parent, name);
        auto *widget = new QQuickWidget(parent);
        widget->setObjectName(name);
        // Makes the scene follow the geometry that the .ui sets on the widget, instead of the
        // widget taking the scene's size.
        widget->setResizeMode(QQuickWidget::SizeRootObjectToView);
        widget->setSource(scene);
        return widget;
    }

    QUrl scene;
};

// Does what an application would do to show a .ui: load it, expand the tree, show the window and
// let it paint. The window has no parent, so the caller must delete it. The loader can go first.
QWidget *OpenUiFile(const QString &uiFile, const QString &root)
{
    SceneLoader loader(QUrl::fromLocalFile(root + "/qml/main.qml"));
    QFile file(uiFile);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(uiFile));
        std::exit(1);
    }
    QWidget *window = loader.load(&file);
    if (!window) {
        std::fprintf(stderr, "QUiLoader: %s\n", qPrintable(loader.errorString()));
        std::exit(1);
    }
    // The panel's navigator shows every page under its section; a .ui cannot
    // say so, the code that loads it does.
    if (auto *navigator = window->findChild<QTreeWidget *>(QStringLiteral("navigator")))
        navigator->expandAll();
    window->show();
    // Part of the measured time: without it the figure would end before the first page is painted.
    SettlePainting(window, true);
    return window;
}

// The two sides of one set, each loading and closing itself.
struct Sides
{
    QString root;
    QString mainFile;
    QString uiFile;

    // The time is read before ClosePanel, so tearing the panel down isn't counted.
    double LoadPanel() const
    {
        QElapsedTimer timer;
        timer.start();
        OpenPanel(mainFile);
        const double ms = timer.nsecsElapsed() / 1e6;
        ClosePanel();
        return ms;
    }

    double LoadUiFile() const
    {
        QElapsedTimer timer;
        timer.start();
        QWidget *window = OpenUiFile(uiFile, root);
        const double ms = timer.nsecsElapsed() / 1e6;
        delete window;
        // Handles events left over from the deleted window now, so they don't land in the next
        // measured load.
        QCoreApplication::processEvents();
        return ms;
    }
};

// The panel's QML gauges whose scene loaded, of all of them, in "ready of all".
QByteArray ScenesReady()
{
    int ready = 0;
    int all = 0;
    for (QWindow *window : QGuiApplication::allWindows()) {
        if (auto *view = qobject_cast<QQuickView *>(window)) {
            ++all;
            ready += view->status() == QQuickView::Ready;
        }
    }
    return QByteArray::number(ready) + " of " + QByteArray::number(all);
}

// Writes both inputs of a set. The layout comes first, because the .ui has to be as large as the
// window the panel opens with. An empty windowSize asks for that measurement. The caller passes
// the same variable for the next set, which then reuses the result.
Sides Prepare(BenchHost &bench, const QString &folder, const KindSet &set, QSize *windowSize)
{
    Sides sides;
    sides.root = folder + '/' + set.name;
    sides.mainFile = WritePanelLayout(bench, sides.root, set);
    if (windowSize->isEmpty()) {
        QWidget *window = OpenPanel(sides.mainFile);
        *windowSize = window->size();
        ClosePanel();
    }
    // Compares the array itself, not the set's name. Of the two sets this is the one with QML
    // gauges.
    if (set.kinds == kAllKinds) {
        OpenPanel(sides.mainFile);
        std::printf("QML gauges with their scene loaded: %s\n", ScenesReady().constData());
        ClosePanel();
    }
    sides.uiFile = WriteUiFile(sides.root, set, *windowSize);
    return sides;
}

// Fonts, styles and the platform loaded before either side is measured.
void WarmUpPlatform()
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    SettlePainting(&window, true);
}

// Runs one load in a process of its own. It only rebuilds the paths, so the parent must have
// called Prepare on the same folder and keep that folder until the child exits. A side other than
// "panel" means the .ui.
int RunChild(BenchHost &bench, const QByteArray &side, const KindSet &set, const QString &folder)
{
    Sides sides;
    sides.root = folder + '/' + set.name;
    sides.mainFile = bench.UseLayoutFolder(sides.root, kModelId) + '/' + kModelId + ".xml";
    sides.uiFile = sides.root + "/load.ui";
    WarmUpPlatform();
    const long before = StatusKilobytes("VmRSS");
    const double ms = side == "panel" ? sides.LoadPanel() : sides.LoadUiFile();
    // Resident size before the load against the high-water mark after it, which still shows the
    // peak although the window is closed by now. RunChildren splits this line at the space, so the
    // order, KiB then ms, has to match there.
    std::printf("%ld %.3f\n", StatusKilobytes("VmHWM") - before, ms);
    return 0;
}

struct ChildFigures
{
    std::vector<double> peakKib;
    std::vector<double> coldMs;
};

// Starts a new process per run, as a second load in the same one would find libraries and caches
// warm. Results are appended, so repeated calls collect into one ChildFigures.
void RunChildren(
    const char *side, const KindSet &set, const QString &folder, int runs, ChildFigures *figures)
{
    for (int run = 0; run < runs; ++run) {
        QProcess child;
        // Errors of the child go straight to this process's stderr. Its stdout stays apart, for
        // the line of figures.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), { "--child", side, set.name, folder });
        // waitForFinished also returns false if the child never started or runs past two minutes.
        // Either way the benchmark stops rather than report a partial set.
        if (!child.waitForFinished(120000) || child.exitCode() != 0) {
            std::fprintf(stderr, "the %s child for %s failed\n", side, set.name);
            std::exit(1);
        }
        const QList<QByteArray> words = child.readAllStandardOutput().trimmed().split(' ');
        figures->peakKib.push_back(words.value(0).toDouble());
        figures->coldMs.push_back(words.value(1).toDouble());
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Has to come before QApplication, whose constructor picks the platform plugin.
    DefaultToOffscreenSoftware();
    QuietPlatformNotes();
    QApplication app(argc, argv);
    BenchHost bench;

    // Four arguments after the program name, as RunChildren passes them. This comes before the
    // temporary folder is made, since a child works in its parent's.
    if (argc == 5 && QByteArray(argv[1]) == "--child")
        return RunChild(bench, argv[2], SetNamed(argv[3]), QString::fromLocal8Bit(argv[4]));

    // atoi gives 0 for text that isn't a number, which max turns into one run.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir folder;
    // Starts out invalid, which isEmpty() reports as empty, so the first Prepare measures the
    // window and the second set uses the same size.
    QSize windowSize;
    std::printf("%d sections x %d pages x %d controls, %d runs each after a warm-up, "
                "platform %s\n",
        kSections, kPagesPerSection, kControlsPerPage, runs, qPrintable(app.platformName()));
    for (const KindSet &set : kSets) {
        const Sides sides = Prepare(bench, folder.path(), set, &windowSize);
        // One unmeasured load per side, so that first-time costs don't fall on whichever side goes
        // first.
        sides.LoadPanel();
        sides.LoadUiFile();
        std::vector<double> panel, ui;
        // The sides take turns, so a slow drift of the machine affects both alike.
        for (int run = 0; run < runs; ++run) {
            panel.push_back(sides.LoadPanel());
            ui.push_back(sides.LoadUiFile());
        }
        PrintAgainst(set.label, Summarise(panel), Summarise(ui), "ms");

        // Between one and three child runs, as each one pays for a full process start: 5 runs give
        // 3, 2 runs give 2.
        const int childRuns = std::max(1, std::min(runs, 3));
        ChildFigures ours, theirs;
        for (int run = 0; run < childRuns; ++run) {
            // One run per call, to alternate the sides here as well.
            RunChildren("panel", set, folder.path(), 1, &ours);
            RunChildren("uiloader", set, folder.path(), 1, &theirs);
        }
        const QByteArray cold = QByteArray(set.name) + " kinds, first load in a fresh process";
        const QByteArray peak = QByteArray(set.name) + " kinds, peak memory growth of the load";
        PrintAgainst(cold.constData(), Summarise(ours.coldMs), Summarise(theirs.coldMs), "ms");
        PrintAgainst(peak.constData(), Summarise(ours.peakKib), Summarise(theirs.peakKib), "KiB");
    }
    // A box means that the panel reported something while loading, so the figures may not show an
    // ordinary load.
    if (bench.messageBoxes())
        std::printf("warning: %d message boxes during the loads\n", bench.messageBoxes());
    return 0;
}
