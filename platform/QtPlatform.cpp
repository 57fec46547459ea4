#include "QtPlatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QUrl>

QString NormalizeLineBreaks(const QString& text)
{
    QString result = text;
    result.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

namespace {

QMessageBox::StandardButton ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                    const QString& text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, NormalizeLineBreaks(text), buttons, parent);
    box.setTextFormat(Qt::PlainText);
    if (QAbstractButton* yes = box.button(QMessageBox::Yes))
        yes->setText(QStringLiteral("Да"));
    if (QAbstractButton* no = box.button(QMessageBox::No))
        no->setText(QStringLiteral("Нет"));
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

bool QtMessageBoxes::Confirm(QWidget* parent, const QString& text)
{
    return ShowBox(parent, QMessageBox::Question, QStringLiteral("Подтверждение"), text,
                   QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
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

QString QtFileDialogs::OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                    const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

// A name typed without an extension gets the filter's, so that the file shows
// under the filter again and the desktop knows its type; the question before
// replacing a file is then asked about the name with the extension.
QString QtFileDialogs::SaveFileName(QWidget* parent, const QString& caption, const QString& proposal,
                                    const QString& filter)
{
    QFileDialog dialog(parent, caption, proposal, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QRegularExpressionMatch extension = QRegularExpression(QStringLiteral(R"(\*\.(\w+))")).match(filter);
    if (extension.hasMatch())
        dialog.setDefaultSuffix(extension.captured(1));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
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

void QtClipboard::KeepAfterExit()
{
    // Elsewhere the clipboard outlives the program, or (Wayland) a program
    // without a window cannot own it.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString text = clipboard->text();
    if (!clipboard->ownsClipboard() || text.isEmpty())
        return;
    const QString keeper = LocateKeeper(QCoreApplication::applicationDirPath());
    if (!keeper.isEmpty())
        QProcess::startDetached(keeper, {text});
}

QString QtProgramStarter::Locate(const QString& fileName, const QString& applicationDir)
{
    const QFileInfo beside(QDir(applicationDir), fileName);
    if (beside.isFile() && beside.isExecutable())
        return beside.absoluteFilePath();
    const QString path = QProcessEnvironment::systemEnvironment().value(QStringLiteral("PATH"));
    for (const QString& dir : path.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        // A relative PATH entry would search the working directory.
        if (QDir::isRelativePath(dir))
            continue;
        const QFileInfo candidate(QDir(dir), fileName);
        if (candidate.isFile() && candidate.isExecutable())
            return candidate.absoluteFilePath();
    }
    return {};
}

bool QtProgramStarter::StartDetached(const QString& fileName)
{
    const QString program = Locate(fileName, QCoreApplication::applicationDirPath());
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, {});
}

QString QtHelpViewer::FilePart(const QString& setting)
{
    const qsizetype window = setting.lastIndexOf(QLatin1Char('>'));
    return window < 0 ? setting : setting.left(window);
}

void QtHelpViewer::ShowTopic(QWidget* parent, const QString& contextString)
{
    const QString file = FilePart(setting_);
    if (!QFileInfo(file).isFile()) {
        boxes_.Information(parent, QStringLiteral("Файл справки не найден:\n%1").arg(QDir::toNativeSeparators(file)));
        return;
    }
    // The desktop's viewer knows no context strings; it opens the file at its start.
    Q_UNUSED(contextString);
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}
