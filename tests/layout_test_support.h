// Shared pieces of the layout reader tests: a folder of layout files, a
// recorder of message boxes and a compact text form of the records.
#ifndef LAYOUT_TEST_SUPPORT_H
#define LAYOUT_TEST_SUPPORT_H

#include "MessageBoxRecorder.h"
#include "QtXmlParser.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <map>
#include <string>
#include <vector>

class LayoutFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        boxes.Start();
    }
    void TearDown() override { boxes.Stop(); }

    QString Path(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }
    std::string Folder() const { return dir.path().toStdString(); }

    void Write(const QString &name, const QByteArray &content) const
    {
        const QString path = Path(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }
    void WriteAll(const std::map<std::string, std::string> &files) const
    {
        for (const auto &file : files)
            Write(QString::fromStdString(file.first), QByteArray::fromStdString(file.second));
    }

    bool ParseMain(QtXmlParser *parser, const QString &name = QStringLiteral("main.xml")) const
    {
        return parser->Parse(Path(name).toUtf8());
    }

    QTemporaryDir dir;
    MessageBoxRecorder boxes { false };
};

// One line per section: "name[page{control;control}page{}]", a control as
// "type x,y,w,h name=value ...".
inline std::string Dump(const QList<XmlSection> &sections)
{
    std::string out;
    for (const XmlSection &section : sections) {
        if (!out.empty())
            out += '\n';
        out += section.name.toStdString() + '[';
        for (const XmlPage &page : section.pages) {
            out += page.name.toStdString() + '{';
            bool firstControl = true;
            for (const XmlControlRecord &control : page.controls) {
                if (!firstControl)
                    out += ';';
                firstControl = false;
                out += control.type.toStdString() + ' ' + std::to_string(control.x) + ','
                    + std::to_string(control.y) + ',' + std::to_string(control.width) + ','
                    + std::to_string(control.height);
                for (const XmlAttr &attr : control.attrs)
                    out += ' ' + attr.name.toStdString() + '=' + attr.value.toStdString();
            }
            out += '}';
        }
        out += ']';
    }
    return out;
}

inline int RunLayoutTests(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#endif // LAYOUT_TEST_SUPPORT_H
