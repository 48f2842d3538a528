// Feeds one top file and up to eight page files to the designer's import reader.
#include "ImportXmlParser.h"
#include "kv_testing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

QTemporaryDir *g_folder = nullptr;

int SwallowBox(void *, HWND, const char *, const char *, UINT)
{
    return IDOK;
}

void WriteFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    g_folder = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/import_fuzz-XXXXXX"));
    KvSetMessageBoxHandler(&SwallowBox, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    const QList<QByteArray> parts = input.split('\x1e');
    const QString folder = g_folder->path();
    WriteFile(folder + QStringLiteral("/top.xml"), parts.value(0));
    for (int i = 0; i < 8; ++i) {
        const QString page = folder + QStringLiteral("/p%1.xml").arg(i);
        if (i + 1 < parts.size())
            WriteFile(page, parts.at(i + 1));
        else
            QFile::remove(page);
    }
    ImportXmlParser parser;
    if (parser.Parse((folder + QStringLiteral("/top.xml")).toUtf8())) {
        for (const ImportSection &section : parser.sections)
            for (const ImportPage &page : section.pages)
                for (const XmlControlRecord &control : page.controls)
                    (void)(control.x + control.attrs.size() + page.orientation.size());
    }
    return 0;
}
