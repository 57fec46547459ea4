/*
 * Keeps one run's texts in a data file with a lock file beside it that shows whether the run is
 * alive. The constructor only chooses the names; the first Write makes the folder and takes the
 * lock, and Remove ends both. A run that dies leaves a data file whose lock nobody holds, which is
 * how LeftOvers in a later run knows it.
 */
#include "RecoveryFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "datafile/DataFile.h"

namespace {

constexpr char kFolderName[] = "konstr-lr1";

QString LockPath(const QString& path)
{
    return path + QStringLiteral(".lock");
}

} // namespace

// Qt 6.4 names no state folder; the XDG rule is short enough to follow here.
QString TRecoveryFile::DefaultFolder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir(state).filePath(QLatin1String(kFolderName));
}

TRecoveryFile::TRecoveryFile(const QString& folder) : folder_(folder)
{
    const QString name = QStringLiteral("%1-%2.%3")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss")))
                             .arg(QCoreApplication::applicationPid())
                             .arg(QLatin1String(kDataFileSuffix));
    path_ = QDir(folder_).filePath(name);
    lock_ = std::make_unique<QLockFile>(LockPath(path_));
    // Zero turns off ageing; by default QLockFile takes a lock older than 30 seconds for stale,
    // and a long run would lose its own.
    lock_->setStaleLockTime(0);
}

TRecoveryFile::~TRecoveryFile() = default;

void TRecoveryFile::Write(const TInputTexts& texts, const std::optional<TAssignmentRecord>& assignment)
{
    // The lock comes before the data, so that no other run sees the file unguarded and lists it as
    // left over. If locking fails, the next Write tries again.
    if (!lock_->isLocked()) {
        QDir().mkpath(folder_);
        if (!lock_->tryLock(0))
            return;
    }
    SaveDataFile(path_, texts, assignment);
}

void TRecoveryFile::Remove()
{
    // The data goes first: unlocked while still there, it would look like a left-over to another
    // run.
    QFile::remove(path_);
    lock_->unlock();
}

std::vector<TRecoveryFile::TLeftOver> TRecoveryFile::LeftOvers() const
{
    std::vector<TLeftOver> found;
    const QString pattern = QStringLiteral("*.") + QLatin1String(kDataFileSuffix);
    for (const QFileInfo& file : QDir(folder_).entryInfoList({pattern}, QDir::Files)) {
        if (file.absoluteFilePath() == QFileInfo(path_).absoluteFilePath())
            continue;
        // Only the age of a lock would not tell a long run from a dead one:
        // the lock is stale when the program that took it is gone.
        QLockFile owner(LockPath(file.absoluteFilePath()));
        owner.setStaleLockTime(0);
        if (!owner.tryLock(0))
            continue;
        // The lock was taken only as a probe; unlocking also deletes the lock file.
        owner.unlock();
        found.push_back({file.absoluteFilePath(), file.lastModified()});
    }
    std::sort(found.begin(), found.end(),
              [](const TLeftOver& a, const TLeftOver& b) { return a.written > b.written; });
    return found;
}

void TRecoveryFile::Discard(const TLeftOver& leftOver)
{
    QFile::remove(leftOver.path);
    QFile::remove(LockPath(leftOver.path));
}
