/*
 * Replaces several files together by renaming. Write fills a temporary file beside each final path
 * and records the pair; Commit moves the files in the way aside, renames the temporaries into
 * place and only then deletes the old ones. PutBack reverses those renames after a failure, and
 * the destructor clears up what was not committed.
 */
#include "StagedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>

namespace {

// A name beside path that nothing holds yet.
QString FreeNameBeside(const QString &path, const char *kind)
{
    for (;;) {
        const QString name = path + QLatin1String(kind)
            + QString::number(QRandomGenerator::global()->generate() % 0x1000000, 16);
        // exists() follows links and is false for a dangling one, hence the isSymLink test.
        if (!QFileInfo::exists(name) && !QFileInfo(name).isSymLink())
            return name;
    }
}

// Unlike QFile::rename this neither refuses an existing target file nor falls
// back to copying.
bool RenameFile(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

StagedFiles::~StagedFiles()
{
    if (committed)
        return;
    for (const Staged &file : staged)
        QFile::remove(file.temporary);
    if (!createdFolder.isEmpty())
        QDir().rmdir(createdFolder);
}

void StagedFiles::SetCreatedFolder(const QString &folder)
{
    createdFolder = folder;
}

void StagedFiles::Supersede(const QStringList &paths)
{
    superseded << paths;
}

bool StagedFiles::Write(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    QFile file;
    // NewOnly refuses a file that appeared after the name was chosen; another random name is then
    // tried, up to 16 times.
    for (int attempt = 0; attempt < 16 && !file.isOpen(); ++attempt) {
        file.setFileName(FreeNameBeside(path, ".tmp-"));
        file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    }
    if (!file.isOpen())
        return false;
    const bool written = write(file);
    // Closing flushes buffered bytes, so the error is read only afterwards; a full disk may not
    // show earlier.
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        QFile::remove(file.fileName());
        return false;
    }
    staged.append({ path, file.fileName() });
    return true;
}

bool StagedFiles::Commit(QString *failedPath)
{
    // Superseded files first, then the new files' names that hold a file.
    QList<MovedAside> aside;
    // Cleaned paths are compared, so "d/a.xml" and "d//a.xml" count once. A second entry would
    // fail to rename, its file having moved already.
    QStringList seen;
    for (const QString &path : superseded) {
        if (!seen.contains(QDir::cleanPath(path))) {
            seen << QDir::cleanPath(path);
            aside.append({ path, QString() });
        }
    }
    for (const Staged &file : staged) {
        const QFileInfo info(file.path);
        if (!info.isFile())
            continue;
        // A replaced file keeps its permissions.
        QFile::setPermissions(file.temporary, info.permissions());
        if (!seen.contains(QDir::cleanPath(file.path))) {
            seen << QDir::cleanPath(file.path);
            aside.append({ file.path, QString() });
        }
    }
    QList<MovedAside> moved;
    for (const MovedAside &file : aside) {
        const QString name = FreeNameBeside(file.path, ".old-");
        // A failed move ends the commit only when a new file needs that name; otherwise the file
        // is left out of moved.
        if (RenameFile(file.path, name)) {
            moved.append({ file.path, name });
        } else if (IsStaged(file.path)) {
            PutBack(moved, 0);
            *failedPath = file.path;
            return false;
        }
    }
    for (int i = 0; i < staged.size(); ++i) {
        const Staged &file = staged.at(i);
        // What is left at a new file's name is not a file: a folder, say.
        if (QFileInfo::exists(file.path) || !RenameFile(file.temporary, file.path)) {
            // At this point i renames have succeeded: a failure at index 2 takes back 0 and 1,
            // while temporary 2 never moved.
            PutBack(moved, i);
            *failedPath = file.path;
            return false;
        }
    }
    for (const MovedAside &file : moved)
        QFile::remove(file.aside);
    committed = true;
    return true;
}

bool StagedFiles::IsStaged(const QString &path) const
{
    for (const Staged &file : staged) {
        if (QDir::cleanPath(file.path) == QDir::cleanPath(path))
            return true;
    }
    return false;
}

// Undoes the first placed renames and the moves aside.
void StagedFiles::PutBack(const QList<MovedAside> &moved, int placed)
{
    // The new files leave first, because the old ones need those names and a POSIX rename would
    // overwrite what is there. Back under their temporary names, they are within the destructor's
    // reach again.
    for (int i = 0; i < placed; ++i)
        RenameFile(staged.at(i).path, staged.at(i).temporary);
    for (const MovedAside &file : moved)
        RenameFile(file.aside, file.path);
}
