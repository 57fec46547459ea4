// What the student has typed, kept against a crash or a power cut: the wizard's
// texts and choices, with the record of an issued assignment opened, in a data
// file of their own in the user's state folder,
// rewritten as the work goes on and removed at a clean end. A later start finds
// the files of runs that did not end cleanly and offers them back.
#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "datafile/AssignmentRecord.h"
#include "datafile/InputTexts.h"

class TRecoveryFile {
public:
    // $XDG_STATE_HOME/konstr-lr1, else ~/.local/state/konstr-lr1.
    static QString DefaultFolder();

    // This run's own file in folder, named for the time and the process, so two
    // programs running at once each write their own.
    explicit TRecoveryFile(const QString& folder = DefaultFolder());
    ~TRecoveryFile();

    // The texts whole or not at all. A folder that cannot take the file is
    // passed over in silence: the work goes on without it.
    void Write(const TInputTexts& texts, const std::optional<TAssignmentRecord>& assignment = std::nullopt);
    // The clean end.
    void Remove();
    QString Path() const { return path_; }

    struct TLeftOver {
        QString path;
        QDateTime written;
    };
    // The files of runs that ended without their clean end, newest first; a
    // program still running keeps its own.
    std::vector<TLeftOver> LeftOvers() const;
    static void Discard(const TLeftOver& leftOver);

private:
    QString folder_;
    QString path_;
    // Held for as long as this run lives: a left-over file is one whose lock no
    // living program holds.
    std::unique_ptr<QLockFile> lock_;
};
