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
    // On X11 the clipboard dies with its owner. When this program still owns a
    // text at its end, a small keeper process takes it over, so that the next
    // laboratory program finds it; without a keeper this process stays, with no
    // window, until something else takes the clipboard. Call it once, after the
    // event loop.
    void KeepAfterExit();
    // Where the keeper stands: beside the program, or in its libexec folder.
    static QString LocateKeeper(const QString& applicationDir);

private:
    // Starts the keeper with the text to hold; false when it could not start.
    static bool StartKeeper(const QString& keeper, const QString& text);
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

struct QtPlatform {
    QtMessageBoxes boxes;
    QtClipboard clipboard;
    QtProgramStarter programs;
    QtHelpViewer help;
    QtFileDialogs files;
    Platform platform{boxes, clipboard, programs, help, files};
};
