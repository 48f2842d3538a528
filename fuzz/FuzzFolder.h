// A temporary folder the XML readers' fuzz targets write one input into: the
// input's parts, split at the byte 0x1e, become the first file and the page
// files p0.xml to p7.xml; page files the input does not give are removed.
#ifndef FUZZ_FOLDER_H
#define FUZZ_FOLDER_H

#include "kv_testing.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

class FuzzFolder
{
public:
    // Makes the application (unless the target made its own) and the folder,
    // and swallows every message box.
    static void Initialize(int *argc, char ***argv, const QString &prefix)
    {
        if (!QCoreApplication::instance())
            static QCoreApplication app(*argc, *argv);
        folder = new QTemporaryDir(
            QDir::tempPath() + QLatin1Char('/') + prefix + QStringLiteral("-XXXXXX"));
        KvSetMessageBoxHandler(&SwallowBox, nullptr);
    }

    // Writes the input and returns the first file's path in UTF-8.
    static QByteArray Write(const uint8_t *data, size_t size, const QString &firstName)
    {
        const QByteArray input
            = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
        const QList<QByteArray> parts = input.split('\x1e');
        const QString path = folder->path();
        WriteFile(path + QLatin1Char('/') + firstName, parts.value(0));
        for (int i = 0; i < 8; ++i) {
            const QString page = path + QStringLiteral("/p%1.xml").arg(i);
            if (i + 1 < parts.size())
                WriteFile(page, parts.at(i + 1));
            else
                QFile::remove(page);
        }
        return (path + QLatin1Char('/') + firstName).toUtf8();
    }

private:
    static inline QTemporaryDir *folder = nullptr;

    static int SwallowBox(void *, HWND, const char *, const char *, UINT) { return IDOK; }

    static void WriteFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(content);
    }
};

#endif // FUZZ_FOLDER_H
