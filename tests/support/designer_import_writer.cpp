/*
 * Builds a repeatable export by deriving each control from its index alone, so the same count
 * gives the same page content. The top file refers to the page file by name, and both go through
 * Write, which ends the process when a file can't be opened or takes too few bytes.
 */
#include "designer_import_writer.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

void Write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::abort();
    }
}

QByteArray Attr(const QByteArray &name, const QByteArray &value)
{
    // The value goes in unescaped, so it must not contain quotes, ampersands or angle brackets.
    return "        <attr name=\"" + name + "\" value=\"" + value + "\"/>\n";
}

QByteArray Control(int index)
{
    static const char *const types[] = { "text", "editbox", "slider", "dial", "cargauge", "lcd" };
    static const char *const sizes[]
        = { "150 35", "150 35", "150 35", "50 50", "150 150", "64 64" };
    static const char *const channels[]
        = { "Engine speed", "Vehicle speed", "Coolant temperature" };
    // Selects the type and the size together, so both tables need the same order. Index 10 gives
    // kind 4, a "cargauge" of "150 150", on channel 10 % 3 = 1, "Vehicle speed".
    const int kind = index % 6;
    const QByteArray n = QByteArray::number(index);
    const QByteArray channel = channels[index % 3];
    QByteArray attrs = Attr("id", n);
    switch (kind) {
    case 0:
        attrs += Attr("caption", "Label " + n);
        // Labels fall on multiples of 6, so every second one is bold: 0, 12, 24.
        if (index % 4 == 0)
            attrs += Attr("style", "bold");
        break;
    case 1:
        attrs += Attr(index % 2 ? "write_channel" : "read_channel", channel);
        break;
    case 2:
    case 3:
        if (kind == 2)
            attrs += Attr("style", "horizontal");
        // Index 8, a slider, gets the range "0 108 4".
        attrs += Attr("range",
            "0 " + QByteArray::number(100 + index) + " " + QByteArray::number(1 + index % 5));
        // With six kinds, an index is odd exactly when its kind is, so sliders read their channel
        // and dials write theirs.
        attrs += Attr(index % 2 ? "write_channel" : "read_channel", channel);
        break;
    case 4:
        // Index 4 gets "0 204 1 10 154".
        attrs += Attr("range",
            "0 " + QByteArray::number(200 + index) + " 1 10 " + QByteArray::number(150 + index));
        attrs += Attr("read_channel", channel);
        break;
    default:
        attrs += Attr("read_channel", channel);
        break;
    }
    // Positions wrap, keeping x within 1 to 150 and y within 1 to 300, so controls may overlap.
    // Index 10 gives "11 71 150 150".
    const QByteArray rect = QByteArray::number(1 + index % 150) + " "
        + QByteArray::number(1 + (index * 7) % 300) + " " + sizes[kind];
    return "    <control type=\"" + QByteArray(types[kind]) + "\" rect=\"" + rect + "\">\n" + attrs
        + "    </control>\n";
}

} // namespace

QString WriteManyControlsExport(const QString &folder, const QByteArray &modelId, int controls)
{
    // Used both as the attr value and as the file name on disk, which must match. The folder must
    // already exist, since it is not created here.
    const QByteArray pageName = modelId + "_Page0_p.xml";
    Write(folder + QStringLiteral("/TopXml_") + QString::fromUtf8(modelId) + QStringLiteral(".xml"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<plugin aspect_ratio=\"1.5\">\n"
        "    <section name=\"Section\">\n"
        "        <page name=\"Page 0\">\n"
        "            <attr name=\"orientation\" value=\"portrait\"/>\n"
        "            <attr name=\"filename\" value=\""
            + pageName
            + "\"/>\n"
              "        </page>\n"
              "    </section>\n"
              "</plugin>\n");
    QByteArray page = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<page>\n";
    for (int i = 0; i < controls; ++i)
        page += Control(i);
    page += "</page>\n";
    const QString pagePath = folder + QLatin1Char('/') + QString::fromUtf8(pageName);
    Write(pagePath, page);
    return pagePath;
}
