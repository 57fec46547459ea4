// The platform services on Qt: QMessageBox, QApplication::beep, QClipboard,
// QProcess, the program's help window and the desktop's file choosers.
#pragma once

#include <memory>

#include "Platform.h"

class QFileDialog;
class QMessageBox;
class THelpWindow;

// The text of a box, cut to the lines its screen can hold.
void SetBoxText(QMessageBox& box, const QString& text);

// A file chooser of Qt's own opens wide enough to show its columns whole.
void PrepareFileDialog(QFileDialog& dialog);

class QtMessageBoxes : public IMessageBoxes {
public:
    bool Confirm(QWidget* parent, const QString& text) override;
    int Choose(QWidget* parent, const QString& text, const QStringList& answers, int defaultAnswer,
               int escapeAnswer) override;
    void Information(QWidget* parent, const QString& text) override;
    void Error(QWidget* parent, const QString& text) override;
    void Beep() override;
};

class QtClipboard : public IClipboard {
public:
    void SetText(const QString& text) override;
    // On X11 the clipboard dies with its owner, and a reader asking while this
    // program ends gets nothing: a small keeper process takes the text over,
    // and this returns once the keeper owns it, or after KeeperWaitMs. On
    // Wayland this program stays the owner (see KeepAfterExit).
    void HandOff(const QString& text) override;
    // When this program still owns a text at its end: on X11 the keeper takes
    // it over; where it cannot, and on Wayland, where a program can take the
    // clipboard only while one of its windows has the keyboard, this process
    // stays, with no window, until something else is copied or the session
    // ends. Call it once, after the event loop.
    void KeepAfterExit();
    // Where the keeper stands: beside the program, or in its libexec folder.
    static QString LocateKeeper(const QString& applicationDir);
    // Long enough for a keeper started on a loaded machine, short enough that
    // the student does not wonder.
    static constexpr int KeeperWaitMs = 2000;

private:
    // Starts the keeper on this program's display with the text to hold, and
    // waits until it owns the clipboard; false when it did not take it.
    static bool HandToKeeper(const QString& text);
    // Starts the keeper with the text to hold; its process id, or 0 when it
    // could not start.
    static qint64 StartKeeper(const QString& keeper, const QString& text);

    // The text a keeper holds since the hand-off: nothing is left to keep.
    QString handedToKeeper_;
};

// Looks for the program in the application's own directory first, then in the
// absolute folders of PATH; never in the current working directory. A Windows
// executable that the system cannot start goes through wine, found the same way.
// No shell comes between: the program, or wine with the program's path as its
// one argument, is started directly.
class QtProgramStarter : public IProgramStarter {
public:
    TProgramStart StartDetached(const QString& fileName) override;
    static TProgramStart Start(const QString& fileName, const QString& applicationDir);
    // The folders searched, in order.
    static QStringList SearchFolders(const QString& applicationDir);
    // The first file of that name that can run, or that is a Windows executable
    // (whose executable bit a copy from a Windows disk often lacks); empty when none.
    static QString Locate(const QString& fileName, const QString& applicationDir);
};

// Opens topics in the program's own help window, made when first asked for.
// The help file setting is kept as the program sets it; the built-in pages
// answer whether or not a file exists there.
class QtHelpViewer : public IHelpViewer {
public:
    QtHelpViewer();
    ~QtHelpViewer() override;
    void SetHelpFile(const QString& setting) override { setting_ = setting; }
    QString HelpFile() const override { return setting_; }
    void ShowTopic(QWidget* parent, const QString& contextString) override;

    THelpWindow& Window();

private:
    QString setting_;
    std::unique_ptr<THelpWindow> window_;
};

class QtFileDialogs : public IFileDialogs {
public:
    QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override;
    QString SaveFileName(QWidget* parent, const QString& caption, const QString& proposal,
                         const QString& filter) override;
};

// Asks through the desktop's own means (on Wayland the activation protocol,
// where the compositor offers it) and watches for the keyboard to arrive.
class QtWindowActivation : public IWindowActivation {
public:
    void Activate(QWidget* window, const std::function<void()>& refused) override;
    // Long enough for a compositor's or a window manager's round trip on a
    // loaded machine, short enough that the key still seems to answer.
    static constexpr int ActivationWaitMs = 500;
};

struct QtPlatform {
    QtMessageBoxes boxes;
    QtClipboard clipboard;
    QtProgramStarter programs;
    QtHelpViewer help;
    QtFileDialogs files;
    QtWindowActivation windows;
    Platform platform{boxes, clipboard, programs, help, files, windows};
};
