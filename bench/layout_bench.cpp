// Parse time and peak memory of the layout reader: a generated layout of 100
// pages x 50 controls x 5 attributes, then hostile files. Peak memory is the
// growth of the process's high-water mark, so the cases run smallest first.
#include "QtXmlParser.h"
#include "kv_testing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

QByteArray g_lastMessage;

int SwallowBox(void *, HWND, const char *text, const char *, UINT)
{
    g_lastMessage = text;
    return IDOK;
}

long PeakKilobytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void Write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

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

QString GenerateLayout(const QString &folder, int pages, int controls, int attrs)
{
    QByteArray main = "<plugin>\n";
    for (int p = 0; p < pages; ++p) {
        if (p % 10 == 0)
            main += (p ? "</section>\n" : "") + QByteArray("<section name=\"section ")
                    + QByteArray::number(p / 10) + "\">\n";
        const QByteArray file = "page" + QByteArray::number(p) + ".xml";
        main += "<page name=\"page " + QByteArray::number(p) + "\"><attr name=\"filename\" value=\""
                + file + "\"/></page>\n";
        Write(folder + '/' + QString::fromLatin1(file), GeneratedPage(p, controls, attrs));
    }
    main += "</section>\n</plugin>\n";
    Write(folder + QStringLiteral("/main.xml"), main);
    return folder + QStringLiteral("/main.xml");
}

void Measure(const char *label, const QString &mainPath, int runs)
{
    std::vector<double> times;
    long peakGrowth = 0;
    bool parsed = false;
    for (int i = 0; i < runs; ++i) {
        const long before = PeakKilobytes();
        QElapsedTimer timer;
        timer.start();
        {
            QtXmlParser parser;
            parsed = parser.Parse(mainPath.toUtf8());
            times.push_back(timer.nsecsElapsed() / 1e6);
        }
        peakGrowth = std::max(peakGrowth, PeakKilobytes() - before);
    }
    std::sort(times.begin(), times.end());
    if (!parsed)
        std::printf("  (%s)\n", g_lastMessage.mid(g_lastMessage.lastIndexOf('\n') + 1).constData());
    std::printf("%-44s %-8s median %9.2f ms  min %9.2f ms  peak growth %7ld KiB\n", label,
                parsed ? "parsed" : "refused", times[times.size() / 2], times.front(), peakGrowth);
}

QString WithPage(const QString &folder, const QByteArray &pageFile)
{
    Write(folder + QStringLiteral("/p.xml"), pageFile);
    Write(folder + QStringLiteral("/main.xml"),
          "<plugin><section><page><attr value=\"p.xml\"/></page></section></plugin>");
    return folder + QStringLiteral("/main.xml");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KvSetMessageBoxHandler(&SwallowBox, nullptr);
    std::printf("baseline peak RSS %ld KiB\n", PeakKilobytes());

    QTemporaryDir layout;
    Measure("100 pages x 50 controls x 5 attrs", GenerateLayout(layout.path(), 100, 50, 5), 9);
    if (argc > 1 && QByteArray(argv[1]) == "--layout-only")
        return 0;

    QTemporaryDir hostile;
    QByteArray bomb = "<!DOCTYPE page [<!ENTITY l0 \"lol\">";
    for (int i = 1; i < 10; ++i)
        bomb += "<!ENTITY l" + QByteArray::number(i) + " \""
                + ("&l" + QByteArray::number(i - 1) + ';').repeated(10) + "\">";
    Measure("entity expansion bomb",
            WithPage(hostile.path(), bomb + "]><page><control type=\"&l9;\"/></page>"), 5);
    Measure("4 MB of references to a 3000-character entity",
            WithPage(hostile.path(),
                     "<!DOCTYPE page [<!ENTITY big \"" + QByteArray(3000, 'x') + "\">]><page>"
                             + "<control type=\"" + QByteArray("&big;").repeated(800000)
                             + "\"/></page>"),
            3);
    Measure("nesting 100,000 deep",
            WithPage(hostile.path(), QByteArray("<control>").repeated(100000)
                             + QByteArray("</control>").repeated(100000)),
            5);
    QByteArray attributes = "<page><control";
    for (int i = 0; i < 400000; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"1\"";
    Measure("400,000 attributes on one element", WithPage(hostile.path(), attributes + "/></page>"),
            3);
    Measure("50 MB attribute value",
            WithPage(hostile.path(),
                     "<page><control type=\"t\"><attr name=\"id\" value=\""
                             + QByteArray(50 * 1024 * 1024, 'v') + "\"/></control></page>"),
            3);
    QByteArray chain = "<page>";
    for (int i = 0; i < 62; ++i)
        chain += "<control><attr name=\"id\" value=\"" + QByteArray::number(i) + "\"/>";
    chain += QByteArray("</control>").repeated(62);
    Measure("controls nested 62 deep, 5 MB",
            WithPage(hostile.path(), "<page>" + chain.mid(6).repeated(5 * 1024 * 1024 / chain.size())
                             + "</page>"),
            3);
    return 0;
}
