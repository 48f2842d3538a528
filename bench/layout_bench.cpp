// Parse time of the layout reader against one plain QXmlStreamReader pass
// over the same files (every byte read, tokenized to the end): generated
// layouts of 10, 100 and 1000 pages x 50 controls x 5 attributes, then
// hostile files. The reader's peak memory is the growth of the process's
// high-water mark, so the cases run smallest first.
//
//   layout_bench [--layout-only]
#include "QtXmlParser.h"
#include "bench_figures.h"
#include "kv_testing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Holds the text of the most recent message box. Measure prints its last line when a layout was
// refused.
QByteArray g_lastMessage;

// Answers OK at once, so a refused file doesn't stop the run to wait for a user. The text is
// copied, because the pointer need not outlive the call.
int SwallowBox(void *, HWND, const char *text, const char *, UINT)
{
    g_lastMessage = text;
    return IDOK;
}

// Linux gives ru_maxrss in KiB. It is a high-water mark that doesn't fall when memory is freed, so
// callers can use only the difference between two readings.
long PeakKilobytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Ends the process on a failed or short write, since timings over a truncated layout would mean
// nothing.
void Write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

// Attribute values differ across the whole layout: page 2, control 3, attribute 4 gives 2034. With
// 50 controls of 5 attributes the part below the page number reaches 494 at most, so it can't run
// into the next page's range.
QByteArray GeneratedPage(int page, int controls, int attrs)
{
    QByteArray out = "<page>\n";
    for (int c = 0; c < controls; ++c) {
        out += "  <control type=\"slider\" rect=\"" + QByteArray::number(c * 10) + " "
            + QByteArray::number(page) + " 120 24\">\n";
        for (int a = 0; a < attrs; ++a)
            out += "    <attr name=\"attribute" + QByteArray::number(a) + "\" value=\"value "
                + QByteArray::number(page * 1000 + c * 10 + a) + "\"/>\n";
        out += "  </control>\n";
    }
    return out + "</page>\n";
}

// A main file and the page files it names.
struct Layout
{
    QString mainFile;
    // Includes the main file, so that the anchor pass reads the same set of files as the parser.
    QStringList files;
};

// Writes one file per page and a main file that groups them ten to a section. Needs at least one
// page, as the closing section tag after the loop is written unconditionally.
Layout GenerateLayout(const QString &folder, int pages, int controls, int attrs)
{
    Layout layout;
    QByteArray main = "<plugin>\n";
    for (int p = 0; p < pages; ++p) {
        // Page 0 opens the first section with nothing to close. Pages 10, 20 and so on close the
        // previous section first, which leaves one open for the end of the loop.
        if (p % 10 == 0)
            main += (p ? "</section>\n" : "") + QByteArray("<section name=\"section ")
                + QByteArray::number(p / 10) + "\">\n";
        const QByteArray file = "page" + QByteArray::number(p) + ".xml";
        main += "<page name=\"page " + QByteArray::number(p) + "\"><attr name=\"filename\" value=\""
            + file + "\"/></page>\n";
        layout.files << folder + '/' + QString::fromLatin1(file);
        Write(layout.files.last(), GeneratedPage(p, controls, attrs));
    }
    main += "</section>\n</plugin>\n";
    layout.mainFile = folder + QStringLiteral("/main.xml");
    Write(layout.mainFile, main);
    layout.files.prepend(layout.mainFile);
    return layout;
}

// What any reader of the files has to do at least: read them and, when
// tokenize is set, tokenize them to the end. A plain stream reader expands
// entities without limit, so hostile files are only read.
double PassMs(const QStringList &files, bool tokenize)
{
    QElapsedTimer timer;
    timer.start();
    // Counts bytes and tokens. The return value depends on it, so the reading and tokenizing stay
    // observable work, and a pass that read nothing reports 0.
    qint64 work = 0;
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        work += bytes.size();
        if (!tokenize)
            continue;
        QXmlStreamReader xml(bytes);
        // atEnd() also turns true on a syntax error, so a malformed file ends the loop instead of
        // hanging it.
        while (!xml.atEnd()) {
            xml.readNext();
            ++work;
        }
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    return work > 0 ? ms : 0.0;
}

// Alternates the anchor pass and the parser, so both see the same machine state and the parser
// finds files that have just been read. The verdict printed is that of the last run.
void Measure(const char *label, const Layout &layout, int runs, bool tokenize = false)
{
    std::vector<double> times, anchor;
    long peakGrowth = 0;
    bool parsed = false;
    for (int i = 0; i < runs; ++i) {
        anchor.push_back(PassMs(layout.files, tokenize));
        // Taken after the anchor pass, so memory the plain reader needed isn't charged to the
        // parser.
        const long before = PeakKilobytes();
        QElapsedTimer timer;
        timer.start();
        {
            QtXmlParser parser;
            parsed = parser.Parse(QFile::encodeName(layout.mainFile));
            // Read before the scope closes, which keeps the parser's destruction out of the time.
            times.push_back(timer.nsecsElapsed() / 1e6);
        }
        // The mark rarely moves again once a run has raised it, so the largest growth over the
        // runs is kept rather than a mean or the last one.
        peakGrowth = std::max(peakGrowth, PeakKilobytes() - before);
    }
    const QByteArray line = QByteArray(label) + (parsed ? ", parsed" : ", refused") + ", +"
        + QByteArray::number(qlonglong(peakGrowth)) + " KiB peak";
    PrintAgainst(line.constData(), Summarise(times), Summarise(anchor), "ms");
    // Prints what follows the last newline. Without a newline lastIndexOf gives -1, so mid(0)
    // prints the whole message.
    if (!parsed)
        std::printf("  (%s)\n", g_lastMessage.mid(g_lastMessage.lastIndexOf('\n') + 1).constData());
}

// Writes to the same two paths on each call and so replaces the previous case. A layout must be
// measured before the next one is made.
Layout WithPage(const QString &folder, const QByteArray &pageFile)
{
    Layout layout { folder + QStringLiteral("/main.xml"), {} };
    layout.files << layout.mainFile << folder + QStringLiteral("/p.xml");
    Write(layout.files[1], pageFile);
    Write(layout.mainFile,
        "<plugin><section><page><attr value=\"p.xml\"/></page></section></plugin>");
    return layout;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Must be in place before the first Parse, so that a refusal reaches SwallowBox.
    KvSetMessageBoxHandler(&SwallowBox, nullptr);
    std::printf("baseline peak RSS %ld KiB\n", PeakKilobytes());

    std::printf("reader against one QXmlStreamReader pass over the same files\n");
    for (const int pages : { 10, 100, 1000 }) {
        QTemporaryDir layout;
        const QByteArray label = QByteArray::number(pages) + " pages x 50 controls x 5 attrs";
        Measure(label.constData(), GenerateLayout(layout.path(), pages, 50, 5),
            pages < 1000 ? 9 : 5, true);
    }
    if (argc > 1 && QByteArray(argv[1]) == "--layout-only")
        return 0;

    std::printf("hostile files: reader against reading the same files' bytes\n");

    QTemporaryDir hostile;
    // Each level holds ten references to the one below, so l9 stands for 10^9 copies of "lol",
    // about 3 GB of text from a file under 1 KB.
    QByteArray bomb = "<!DOCTYPE page [<!ENTITY l0 \"lol\">";
    for (int i = 1; i < 10; ++i)
        bomb += "<!ENTITY l" + QByteArray::number(i) + " \""
            + ("&l" + QByteArray::number(i - 1) + ';').repeated(10) + "\">";
    Measure("entity expansion bomb",
        WithPage(hostile.path(), bomb + "]><page><control type=\"&l9;\"/></page>"), 5);
    // One level of entities only: 800,000 references of 5 bytes are 4 MB on disk and 2.4 billion
    // characters when expanded.
    Measure("4 MB of references to a 3000-character entity",
        WithPage(hostile.path(),
            "<!DOCTYPE page [<!ENTITY big \"" + QByteArray(3000, 'x') + "\">]><page>"
                + "<control type=\"" + QByteArray("&big;").repeated(800000) + "\"/></page>"),
        3);
    Measure("nesting 100,000 deep",
        WithPage(hostile.path(),
            QByteArray("<control>").repeated(100000) + QByteArray("</control>").repeated(100000)),
        5);
    // The names a0 to a399999 are distinct, because a repeated attribute name would make the file
    // malformed and end the parse early.
    QByteArray attributes = "<page><control";
    for (int i = 0; i < 400000; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"1\"";
    Measure(
        "400,000 attributes on one element", WithPage(hostile.path(), attributes + "/></page>"), 3);
    Measure("50 MB attribute value",
        WithPage(hostile.path(),
            "<page><control type=\"t\"><attr name=\"id\" value=\""
                + QByteArray(50 * 1024 * 1024, 'v') + "\"/></control></page>"),
        3);
    QByteArray chain = "<page>";
    for (int i = 0; i < 62; ++i)
        chain += "<control><attr name=\"id\" value=\"" + QByteArray::number(i) + "\"/>";
    chain += QByteArray("</control>").repeated(62);
    // mid(6) drops the leading "<page>", which leaves one balanced tower of 62 controls in 2904
    // bytes. 5 MB divided by the 2910 bytes of chain gives 1801 towers side by side in one page.
    Measure("controls nested 62 deep, 5 MB",
        WithPage(hostile.path(),
            "<page>" + chain.mid(6).repeated(5 * 1024 * 1024 / chain.size()) + "</page>"),
        3);
    return 0;
}
