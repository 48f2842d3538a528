// A set of new files for one folder, each written completely under a
// temporary name beside its final one before anything in the folder changes,
// then put in place together. Until Commit succeeds the folder keeps its files
// exactly as they were; a set dropped without a successful Commit removes its
// temporary files, and the folder it was told it created when that is empty.
#ifndef STAGED_FILES_H
#define STAGED_FILES_H

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

class StagedFiles
{
public:
    StagedFiles() = default;
    StagedFiles(const StagedFiles &) = delete;
    StagedFiles &operator=(const StagedFiles &) = delete;
    ~StagedFiles();

    // A folder made for these files, removed again when the set is dropped.
    void SetCreatedFolder(const QString &folder);
    // Existing files that go when the new files are put in place.
    void Supersede(const QStringList &paths);
    // Writes the new file path through write under a temporary name beside
    // it; false when the file cannot be created or write reports a failure.
    bool Write(const QString &path, const std::function<bool(QIODevice &)> &write);
    // Moves the superseded files and the files at the new files' names aside,
    // renames the new files into place and deletes what was moved aside. On a
    // failure everything is put back and *failedPath names the file that could
    // not be put in place. A superseded file that cannot be moved stays, as a
    // file that cannot be removed would.
    bool Commit(QString *failedPath);

private:
    struct Staged
    {
        QString path;
        QString temporary;
    };
    struct MovedAside
    {
        QString path;
        QString aside;
    };

    bool IsStaged(const QString &path) const;
    void PutBack(const QList<MovedAside> &moved, int placed);

    QList<Staged> staged;
    QStringList superseded;
    QString createdFolder;
    bool committed = false;
};

#endif // STAGED_FILES_H
