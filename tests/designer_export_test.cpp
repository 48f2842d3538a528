// Exports that cannot be completed, in both designers: the folder keeps what
// it held before, byte for byte, and no new file is left behind.
#include "designer_support.h"

#include "ExportWidget.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <sys/mount.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Every entry under folder, sorted: a folder's name with "/", a file's with
// its size and a digest of its bytes.
std::vector<std::string> FolderContents(const QString &folder)
{
    std::vector<std::string> contents;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
        QDirIterator::Subdirectories);
    // QDirIterator promises no particular order, so the entries are sorted at the end; without
    // that, two listings of the same folder could compare unequal.
    while (it.hasNext()) {
        const QString path = it.next();
        std::string entry = QDir(folder).relativeFilePath(path).toStdString();
        if (it.fileInfo().isDir()) {
            entry += "/";
        } else {
            // The digest catches a file rewritten with other bytes of the same length, which the
            // size alone would miss.
            const QByteArray bytes = ReadAll(path);
            entry += " " + std::to_string(bytes.size()) + " bytes "
                + QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toStdString();
        }
        contents.push_back(entry);
    }
    std::sort(contents.begin(), contents.end());
    return contents;
}

// A 64 KiB tmpfs of our own, for a disk that fills up.
class SmallDisk
{
public:
    // Mounting needs privileges that a test run may lack, so failure is only recorded in mounted
    // and the caller must check it before relying on the size limit. 64 KiB is 16 pages of 4 KiB.
    SmallDisk()
    {
        mounted = folder.isValid()
            && mount("tmpfs", QFile::encodeName(folder.path()).constData(), "tmpfs", 0, "size=64k")
                == 0;
    }
    // This body runs before folder is destroyed, so the mount is detached first and QTemporaryDir
    // then removes an ordinary directory. MNT_DETACH lets the unmount succeed even if a file on
    // the disk is still open.
    ~SmallDisk()
    {
        if (mounted)
            umount2(QFile::encodeName(folder.path()).constData(), MNT_DETACH);
    }
    // Fills the disk, then frees pages pages of 4 KiB again.
    void FillLeaving(int pages)
    {
        QFile filler(folder.path() + QStringLiteral("/filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        // QFile buffers writes, so a full disk may show up only in flush(); both results are
        // needed to end the loop.
        while (filler.write(block) == block.size() && filler.flush()) { }
        filler.close();
        // Rounds down to whole blocks, dropping a partly written last one, then cuts the requested
        // pages. A filler of 61440 bytes with pages = 2 shrinks to 53248, leaving 8 KiB free.
        filler.resize(filler.size() / 4096 * 4096 - qint64(pages) * 4096);
    }

    QTemporaryDir folder;
    bool mounted = false;
};

class ExportFailureTest : public DesignerTest
{
protected:
    ExportWidget *designerOf(DesignerVariant variant)
    {
        return variant == OlderDesigner ? newDesigner(QStringLiteral("portrait"), OlderDesigner)
                                        : newDesigner();
    }

    // The answers to the dialogs are set before the click that asks for them. Clearing the boxes
    // makes later checks see this export's messages only.
    void exportTo(ExportWidget *designer, const QString &folder)
    {
        itemAnswers = { QStringLiteral("Portrait and Landscape") };
        folderAnswers = { folder };
        boxes.shown.clear();
        designer->OnClickExport();
    }

    // The last box is the write error, and no success was reported.
    void expectWriteError()
    {
        // Guards the back() calls below. A failed ASSERT leaves only this helper, and the calling
        // test goes on.
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_EQ(boxes.shown.back().caption, "Error");
        // rfind with position 0 can match only at the start, so a result of 0 means the text
        // begins with this prefix, whatever path follows.
        EXPECT_EQ(boxes.shown.back().text.toStdString().rfind(
                      "Export error.\r\n\nCan not write the file \"", 0),
            0u)
            << boxes.shown.back().text.constData();
        for (const RecordedBox &box : boxes.shown)
            EXPECT_NE(box.caption, "Export");
    }
};

const struct
{
    const char *name;
    DesignerVariant variant;
    const char *inTheWay; // a folder where a new page file must go
} kVariants[] = {
    { "designer", PagesmithDesigner, "M7/M7_Page1_p.xml" },
    { "older designer", OlderDesigner, "M7/M7_Page1.xml" },
};

TEST_F(ExportFailureTest, FullDiskKeepsTheFolderAsItWas)
{
    for (const auto &variant : kVariants) {
        for (const bool previous : { false, true }) {
            SCOPED_TRACE(std::string(variant.name) + (previous ? ", replace" : ", new folder"));
            // Declared inside the loop, so each combination starts on an empty disk that is
            // unmounted before the next.
            SmallDisk disk;
            // GTEST_SKIP returns from the whole test, so the remaining combinations are not tried
            // either.
            if (!disk.mounted)
                GTEST_SKIP() << "no tmpfs can be mounted here";
            const QString root = disk.folder.path();
            ExportWidget *designer = designerOf(variant.variant);
            if (previous) {
                exportTo(designer, root);
                ASSERT_EQ(boxes.shown.back().caption, "Export");
            }
            // The new export takes more room than the previous one frees.
            for (int i = 0; i < 3; ++i)
                designer->OnTreeHeaderClick(0);
            disk.FillLeaving(previous ? 2 : 0);
            // Taken after the filling, so the filler file is part of the expected contents too.
            const std::vector<std::string> before = FolderContents(root);

            exportTo(designer, root);
            expectWriteError();
            EXPECT_EQ(FolderContents(root), before);
        }
    }
}

TEST_F(ExportFailureTest, FileThatCannotBePutInPlaceKeepsThePreviousExport)
{
    for (const auto &variant : kVariants) {
        SCOPED_TRACE(variant.name);
        QTemporaryDir root;
        ExportWidget *designer = designerOf(variant.variant);
        exportTo(designer, root.path());
        ASSERT_EQ(boxes.shown.back().caption, "Export");
        designer->OnTreeHeaderClick(0);
        // A directory with the page file's name blocks that file from being put there. mkpath
        // fails if a file of that name already exists, so the assertion also shows that the first
        // export did not write it.
        ASSERT_TRUE(QDir(root.path()).mkpath(QString::fromLatin1(variant.inTheWay)));
        const std::vector<std::string> before = FolderContents(root.path());

        exportTo(designer, root.path());
        expectWriteError();
        EXPECT_EQ(boxes.shown.back().text.toStdString(),
            "Export error.\r\n\nCan not write the file \"" + root.path().toStdString() + "/"
                + variant.inTheWay + "\".");
        EXPECT_EQ(FolderContents(root.path()), before);
    }
}

TEST_F(ExportFailureTest, ModelIdThatIsNotOneFolderNameWritesNothingOutsideTheChosenFolder)
{
    for (const auto &variant : kVariants) {
        // Seen from chosen, ".." is root itself and "../M7" is a sibling of chosen, so a path
        // built from either would leave the chosen folder.
        for (const char *modelId : { "..", "../M7" }) {
            SCOPED_TRACE(std::string(variant.name) + ", " + modelId);
            QTemporaryDir root;
            const QString chosen = root.path() + QStringLiteral("/chosen");
            ASSERT_TRUE(QDir().mkpath(chosen));
            QFile kept(root.path() + QStringLiteral("/kept.xml"));
            ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
            kept.write("<plugin/>");
            // Closing flushes the buffered bytes to disk, so the snapshot below sees all 9 of
            // them.
            kept.close();
            const std::vector<std::string> before = FolderContents(root.path());
            ExportWidget *designer = designerOf(variant.variant);
            host->setModelId(modelId);

            exportTo(designer, chosen);
            ASSERT_FALSE(boxes.shown.empty());
            EXPECT_EQ(boxes.shown[0].text, "Can't get Model ID string.");
            EXPECT_EQ(boxes.shown[0].caption, "Error");
            std::vector<std::string> outside = FolderContents(root.path());
            // Drops chosen and everything under it, since "chosen/" matches its own prefix. The
            // bare folder entry is then put back and sorted in, because before lists it; what
            // remains to compare is everything outside the chosen folder.
            outside.erase(
                std::remove_if(outside.begin(), outside.end(),
                    [](const std::string &entry) { return entry.rfind("chosen/", 0) == 0; }),
                outside.end());
            outside.push_back("chosen/");
            std::sort(outside.begin(), outside.end());
            EXPECT_EQ(outside, before);
            // Only this variant is held to a single box; for the older one, further boxes after
            // the first error are accepted.
            if (variant.variant == PagesmithDesigner) {
                EXPECT_EQ(boxes.shown.size(), 1);
            }
        }
    }
}

} // namespace
