// The few services of the desktop that the windows need, behind small interfaces,
// so that tests can script the answers and see what would have been shown.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Modal message boxes and the system beep. Texts come as the program writes them;
// the box shows "\n\r" and "\r\n" as one line break.
class IMessageBoxes {
public:
    virtual ~IMessageBoxes() = default;
    // A question with Yes and No; true for Yes. "Да" throws work away (the typed
    // data, the results), so "Нет" is the default and focused button and Esc
    // answers it; a question whose "Да" keeps the work would need its own method.
    virtual bool Confirm(QWidget* parent, const QString& text) = 0;
    // A question with answers of its own, in the order shown; the index of the
    // answer chosen. defaultAnswer is the default and focused one; Esc answers
    // escapeAnswer, or nothing when that is -1: then one of them must be chosen.
    virtual int Choose(QWidget* parent, const QString& text, const QStringList& answers, int defaultAnswer,
                       int escapeAnswer) = 0;
    // A fact with OK.
    virtual void Information(QWidget* parent, const QString& text) = 0;
    // An error with OK.
    virtual void Error(QWidget* parent, const QString& text) = 0;
    virtual void Beep() = 0;
};

class IClipboard {
public:
    virtual ~IClipboard() = default;
    virtual void SetText(const QString& text) = 0;
    // Puts the text on the clipboard for a program started next: when this
    // returns, a reader finds it there at once and goes on finding it after
    // this program has ended, until something else is copied.
    virtual void HandOff(const QString& text) = 0;
};

// How a start of a program went, with what the student must be told when it
// did not: where the program was looked for and what was found.
struct TProgramStart {
    enum class TOutcome {
        Started,
        NotFound,
        // A Windows executable that only wine could start, and wine was not found.
        WineNeeded,
        FailedToStart,
    };
    TOutcome outcome = TOutcome::NotFound;
    // The folders looked in, in order.
    QStringList searched;
    // The file found; empty when none was.
    QString found;
    // The system's words for a failed start.
    QString reason;

    bool Started() const { return outcome == TOutcome::Started; }
};

class IProgramStarter {
public:
    virtual ~IProgramStarter() = default;
    // Starts the program by its bare file name without waiting and without
    // arguments, in its own folder.
    virtual TProgramStart StartDetached(const QString& fileName) = 0;
};

// The application's help file setting is "path>window": the file, then the name
// of the viewer window in which topics open.
class IHelpViewer {
public:
    virtual ~IHelpViewer() = default;
    virtual void SetHelpFile(const QString& setting) = 0;
    virtual QString HelpFile() const = 0;
    // Opens the topic with this context string beside the window of `parent`;
    // the caller stays usable, a modal one too.
    virtual void ShowTopic(QWidget* parent, const QString& contextString) = 0;
};

// The desktop's file choosers. Each returns the chosen file's path, or an empty
// string when the student cancels. A filter is written as Qt writes it:
// "Описание (*.ext)".
class IFileDialogs {
public:
    virtual ~IFileDialogs() = default;
    virtual QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter) = 0;
    // The proposal is a full path: its folder opens, its name stands ready.
    virtual QString SaveFileName(QWidget* parent, const QString& caption, const QString& proposal,
                                 const QString& filter) = 0;
};

// Giving the keyboard to another window of the program. Some Wayland
// compositors refuse a program's own request (sway only marks the window
// urgent; weston 10 knows no such request): the caller then hears of it and
// reaches the window another way.
class IWindowActivation {
public:
    virtual ~IWindowActivation() = default;
    // Raises `window` and asks for the keyboard for it; `refused` runs once, a
    // moment later, when the desktop has not given it.
    virtual void Activate(QWidget* window, const std::function<void()>& refused) = 0;
};

struct Platform {
    IMessageBoxes& boxes;
    IClipboard& clipboard;
    IProgramStarter& programs;
    IHelpViewer& help;
    IFileDialogs& files;
    IWindowActivation& windows;
};
