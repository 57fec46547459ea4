#include "QtPlatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryFile>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include <signal.h>

#include <algorithm>
#include <vector>

#include "Captions.h"
#include "QtTranslations.h"
#include "help/HelpTopics.h"
#include "help/HelpWindow.h"
#include "ScreenFit.h"

// Room a box keeps for its title bar, margins and buttons beside its text.
constexpr int kBoxReserve = 180;

void SetBoxText(QMessageBox& box, const QString& text)
{
    const QScreen* screen = ScreenOf(box);
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QFontMetrics metrics(box.font());
    // A box wraps a long line at about half the screen's width, 500 pixels at most.
    const int lineWidth = std::min(available.width() / 2, 500);
    const int maxLines = std::max(3, (available.height() - kBoxReserve) / metrics.lineSpacing());
    box.setTextFormat(Qt::PlainText);
    box.setText(CutToLines(NormalizeLineBreaks(text), metrics, lineWidth, maxLines));
}

void PrepareFileDialog(QFileDialog& dialog)
{
    auto* details = dialog.findChild<QTreeView*>();
    if (details == nullptr)
        return;
    // Size, type and date shown whole; the name takes what is left.
    QHeaderView* header = details->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    dialog.setViewMode(QFileDialog::Detail);
    // About 120 average letters: a name of forty beside the three columns and
    // the list of places; the screen may bound it.
    const QFontMetrics metrics(dialog.font());
    dialog.resize(std::max(dialog.width(), 120 * metrics.averageCharWidth()),
                  std::max(dialog.height(), 26 * metrics.lineSpacing()));
}

namespace {

QMessageBox::StandardButton ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                    const QString& text, QMessageBox::StandardButtons buttons)
{
    InstallQtTranslations();
    QMessageBox box(icon, title, QString(), buttons, parent);
    SetBoxText(box, text);
    if (QAbstractButton* yes = box.button(QMessageBox::Yes))
        yes->setText(QStringLiteral("Да"));
    if (QAbstractButton* no = box.button(QMessageBox::No)) {
        no->setText(QStringLiteral("Нет"));
        // Every question's "Да" throws work away: Enter and Esc must not.
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString RunFileDialog(QFileDialog& dialog)
{
    PrepareFileDialog(dialog);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

bool QtMessageBoxes::Confirm(QWidget* parent, const QString& text)
{
    return ShowBox(parent, QMessageBox::Question, QStringLiteral("Подтверждение"), text,
                   QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

// The answers are actions of their own: with no answer in the role of "No" or
// "Cancel", Esc answers only what it is told to.
int QtMessageBoxes::Choose(QWidget* parent, const QString& text, const QStringList& answers, int defaultAnswer,
                           int escapeAnswer)
{
    InstallQtTranslations();
    QMessageBox box(QMessageBox::Question, QStringLiteral("Подтверждение"), QString(), QMessageBox::NoButton, parent);
    SetBoxText(box, text);
    std::vector<QPushButton*> buttons;
    for (const QString& answer : answers)
        buttons.push_back(box.addButton(answer, QMessageBox::ActionRole));
    if (defaultAnswer >= 0)
        box.setDefaultButton(buttons.at(static_cast<size_t>(defaultAnswer)));
    if (escapeAnswer >= 0)
        box.setEscapeButton(buttons.at(static_cast<size_t>(escapeAnswer)));
    box.exec();
    const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    return chosen == buttons.end() ? escapeAnswer : static_cast<int>(chosen - buttons.begin());
}

void QtMessageBoxes::Information(QWidget* parent, const QString& text)
{
    ShowBox(parent, QMessageBox::Information, QStringLiteral("Информация"), text, QMessageBox::Ok);
}

void QtMessageBoxes::Error(QWidget* parent, const QString& text)
{
    ShowBox(parent, QMessageBox::Critical, QStringLiteral("Ошибка"), text, QMessageBox::Ok);
}

void QtMessageBoxes::Beep()
{
    QApplication::beep();
}

void QtWindowActivation::Activate(QWidget* window, const std::function<void()>& refused)
{
    window->raise();
    window->activateWindow();
    if (window->isActiveWindow() || !refused)
        return;
    QPointer<QWidget> asked(window);
    QTimer::singleShot(ActivationWaitMs, window, [asked, refused] {
        if (asked && asked->isVisible() && !asked->isActiveWindow())
            refused();
    });
}

QString QtFileDialogs::OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                    const QString& filter)
{
    InstallQtTranslations();
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return RunFileDialog(dialog);
}

// A name typed without an extension gets the filter's, so that the file shows
// under the filter again and the desktop knows its type; the question before
// replacing a file is then asked about the name with the extension.
QString QtFileDialogs::SaveFileName(QWidget* parent, const QString& caption, const QString& proposal,
                                    const QString& filter)
{
    InstallQtTranslations();
    QFileDialog dialog(parent, caption, proposal, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QRegularExpressionMatch extension = QRegularExpression(QStringLiteral(R"(\*\.(\w+))")).match(filter);
    if (extension.hasMatch())
        dialog.setDefaultSuffix(extension.captured(1));
    return RunFileDialog(dialog);
}

void QtClipboard::SetText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString QtClipboard::LocateKeeper(const QString& applicationDir)
{
    const QString name = QStringLiteral(LR1_CLIPBOARD_KEEPER);
    for (const QString& dir : {applicationDir, applicationDir + QStringLiteral("/" LR1_KEEPER_FROM_BINDIR)}) {
        const QFileInfo candidate(QDir(dir), name);
        if (candidate.isFile() && candidate.isExecutable())
            return candidate.absoluteFilePath();
    }
    return {};
}

namespace {

bool OnX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// A program whose clipboard lives outside its own process. Elsewhere (the
// offscreen platform of the tests) the clipboard ends with the program anyway.
bool ClipboardIsTheDesktops()
{
    return OnX11() || QGuiApplication::platformName() == QLatin1String("wayland");
}

// Runs the events, the student's input left waiting, until this program no
// longer owns the clipboard, or for at most `bound` milliseconds (0: no bound).
bool WaitUntilClipboardTaken(int bound)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    QEventLoop untilTaken;
    QObject::connect(clipboard, &QClipboard::dataChanged, &untilTaken, [clipboard, &untilTaken] {
        if (!clipboard->ownsClipboard())
            untilTaken.quit();
    });
    if (bound > 0)
        QTimer::singleShot(bound, &untilTaken, &QEventLoop::quit);
    if (clipboard->ownsClipboard())
        untilTaken.exec(QEventLoop::ExcludeUserInputEvents);
    return !clipboard->ownsClipboard();
}

} // namespace

void QtClipboard::HandOff(const QString& text)
{
    SetText(text);
    if (OnX11() && HandToKeeper(text))
        handedToKeeper_ = text;
}

// The keeper exits at once when it cannot take the clipboard, so one still
// running after the wait holds the text. That counts too: where the X server
// refused this program the selection (XWayland does so for a program whose
// window has just lost the keyboard), Qt goes on believing it owns it and
// hears of no owner after it.
bool QtClipboard::HandToKeeper(const QString& text)
{
    const qint64 keeper = StartKeeper(LocateKeeper(QCoreApplication::applicationDirPath()), text);
    if (keeper == 0)
        return false;
    return WaitUntilClipboardTaken(KeeperWaitMs) || ::kill(static_cast<pid_t>(keeper), 0) == 0;
}

void QtClipboard::KeepAfterExit()
{
    if (!ClipboardIsTheDesktops())
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString text = clipboard->text();
    if (!clipboard->ownsClipboard() || text.isEmpty() || text == handedToKeeper_)
        return;
    if (OnX11() && HandToKeeper(text))
        return;
    WaitUntilClipboardTaken(0);
}

// The text goes in on the keeper's standard input: the system refuses a single
// argument of 128 KiB or more, and a hand-off may be longer. The keeper has the
// file open once it has started, so the file can go at once.
qint64 QtClipboard::StartKeeper(const QString& keeper, const QString& text)
{
    if (keeper.isEmpty())
        return 0;
    QTemporaryFile handOff;
    if (!handOff.open() || handOff.write(text.toUtf8()) < 0 || !handOff.flush())
        return 0;
    QProcess process;
    process.setProgram(keeper);
    // On the display this program uses, whatever made it choose that one:
    // "-platform xcb" in a Wayland session reaches no child by itself.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QGuiApplication::platformName());
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(handOff.fileName());
    qint64 pid = 0;
    return process.startDetached(&pid) ? pid : 0;
}

namespace {

bool CanRun(const QFileInfo& file)
{
    return file.isFile() && file.isExecutable();
}

// Windows executables begin with the letters "MZ".
bool IsWindowsExecutable(const QFileInfo& file)
{
    QFile image(file.absoluteFilePath());
    return file.isFile() && image.open(QIODevice::ReadOnly) && image.read(2) == "MZ";
}

QString FindIn(const QStringList& folders, const QString& fileName, bool (*fits)(const QFileInfo&))
{
    for (const QString& folder : folders) {
        const QFileInfo candidate(QDir(folder), fileName);
        if (fits(candidate))
            return candidate.absoluteFilePath();
    }
    return {};
}

bool CanRunOrIsWindowsExecutable(const QFileInfo& file)
{
    return CanRun(file) || IsWindowsExecutable(file);
}

// Without arguments of its own and in the folder of the file it runs, so that
// the program finds what it keeps beside itself.
bool StartIn(const QString& program, const QStringList& arguments, const QString& file, QString& reason)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(QFileInfo(file).absolutePath());
    if (process.startDetached())
        return true;
    reason = process.errorString();
    return false;
}

} // namespace

QStringList QtProgramStarter::SearchFolders(const QString& applicationDir)
{
    QStringList folders{applicationDir};
    const QString path = QProcessEnvironment::systemEnvironment().value(QStringLiteral("PATH"));
    for (const QString& dir : path.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        // A relative PATH entry would search the working directory.
        if (!QDir::isRelativePath(dir))
            folders << dir;
    }
    // A folder named twice is looked in, and listed to the student, once.
    folders.removeDuplicates();
    return folders;
}

QString QtProgramStarter::Locate(const QString& fileName, const QString& applicationDir)
{
    return FindIn(SearchFolders(applicationDir), fileName, CanRunOrIsWindowsExecutable);
}

TProgramStart QtProgramStarter::Start(const QString& fileName, const QString& applicationDir)
{
    using TOutcome = TProgramStart::TOutcome;
    TProgramStart start;
    start.searched = SearchFolders(applicationDir);
    start.found = FindIn(start.searched, fileName, CanRunOrIsWindowsExecutable);
    if (start.found.isEmpty())
        return start;
    const QFileInfo found(start.found);
    // Where the system has learnt to start Windows programs, it starts this one itself.
    if (CanRun(found) && StartIn(start.found, {}, start.found, start.reason)) {
        start.outcome = TOutcome::Started;
        return start;
    }
    if (!IsWindowsExecutable(found)) {
        start.outcome = TOutcome::FailedToStart;
        return start;
    }
    const QString wine = FindIn(start.searched, QStringLiteral("wine"), CanRun);
    if (wine.isEmpty()) {
        start.outcome = TOutcome::WineNeeded;
        return start;
    }
    start.reason.clear();
    start.outcome = StartIn(wine, {start.found}, start.found, start.reason) ? TOutcome::Started : TOutcome::FailedToStart;
    return start;
}

TProgramStart QtProgramStarter::StartDetached(const QString& fileName)
{
    return Start(fileName, QCoreApplication::applicationDirPath());
}

QtHelpViewer::QtHelpViewer() = default;
QtHelpViewer::~QtHelpViewer() = default;

THelpWindow& QtHelpViewer::Window()
{
    if (window_ == nullptr) {
        InstallQtTranslations();
        window_ = std::make_unique<THelpWindow>();
    }
    return *window_;
}

void QtHelpViewer::ShowTopic(QWidget* parent, const QString& contextString)
{
    Window().ShowPage(TopicUrl(contextString), parent);
}
