// Every window of the program on the screens labs have: 1024×768, and a
// 1920×1080 screen at a scale of 1.5 (1280×720 logical pixels). Each window,
// with the decorations a desktop adds, fits the available area and stands on
// it; the file chooser shows its columns whole; a long message stays within
// the screen's height.
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMessageBox>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTreeView>

#include "help/HelpTopics.h"
#include "help/HelpWindow.h"
#include "platform/QtPlatform.h"
#include "platform/QtTranslations.h"
#include "platform/ScreenFit.h"
#include "report/ReportPreview.h"
#include "report/StudentDlg.h"
#include "tests/printing/LoadedPrintSystem.h"
#include "MainFormFixture.h"

namespace {

class WindowFit : public MainFormTest {
protected:
    // As the program starts: Qt's own dialogs in Russian, whose texts are longer.
    static void SetUpTestSuite()
    {
        InstallScreenFitting();
        InstallQtTranslations();
    }

    QRect Available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

    void ExpectFits(QWidget& window, const char* name)
    {
        SCOPED_TRACE(name);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QRect framed = window.geometry().marginsAdded(FrameMarginsOf(window));
        EXPECT_TRUE(Available().contains(framed))
            << framed.x() << "," << framed.y() << " " << framed.width() << "x" << framed.height() << " on "
            << Available().width() << "x" << Available().height();
        EXPECT_EQ(window.screen(), QGuiApplication::primaryScreen());
    }
};

TEST_F(WindowFit, TheScreenIsTheOneConfigured)
{
    const QSize size = Available().size();
    EXPECT_TRUE(size == QSize(1024, 768) || size == QSize(1280, 720)) << size.width() << "x" << size.height();
}

TEST_F(WindowFit, TheMainWindowAndTheWizardFit)
{
    form->showMaximized();
    ExpectFits(*form, "main window");
    enterDlg->show();
    ExpectFits(*enterDlg, "wizard");
    enterDlg->hide();
}

TEST_F(WindowFit, TheCalculationWindowAndTheHelpFit)
{
    RunWizard();
    calcBoard->ShowForDerivation();
    ExpectFits(*calcBoard, "calculation window");
    THelpWindow help;
    help.ShowPage(TopicUrl(QString::fromLatin1(HelpTopic::kResultsTab)), form.get());
    ExpectFits(help, "help");
}

// The preview asks for 900×760: more than either screen has beneath a title bar.
TEST_F(WindowFit, TheReportsWindowsFit)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    TReportPreview preview(LoadedPrintSystem(), printer, form.get());
    preview.show();
    ExpectFits(preview, "print preview");
    EXPECT_TRUE(preview.rect().contains(preview.CloseBtn->geometry())) << "its buttons within reach";
    TStudentDlg student({}, form.get());
    student.show();
    ExpectFits(student, "name and group");
}

TEST_F(WindowFit, ALongMessageIsCutToTheScreensHeight)
{
    QStringList folders;
    for (int i = 0; i < 200; ++i)
        folders << QStringLiteral("/opt/lab/программы/%1").arg(i);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка"), QString(), QMessageBox::Ok, form.get());
    SetBoxText(box, QStringLiteral("Программа не найдена. Искали в папках:\n") + folders.join(QLatin1Char('\n')));
    box.show();
    ExpectFits(box, "message box");
    EXPECT_TRUE(box.text().startsWith(QStringLiteral("Программа не найдена. Искали в папках:\n/opt/lab/программы/0\n")));
    EXPECT_TRUE(box.text().contains(QStringLiteral("… и ещё строк: "))) << box.text().toStdString();
    EXPECT_LE(box.frameGeometry().height() + FrameMarginsOf(box).top(), Available().height());
}

void WriteFile(const QString& path, qint64 size)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(size));
}

// The columns of size, type and date, and the names, shown whole; also for
// files that come after the chooser has opened, with longer texts.
TEST_F(WindowFit, TheFileChooserShowsItsColumnsWhole)
{
    QTemporaryDir folder;
    WriteFile(folder.filePath(QStringLiteral("заметки.txt")), 120);
    QFileDialog dialog(form.get(), QStringLiteral("Открыть исходные данные"), folder.path(),
                       QStringLiteral("Все файлы (*)"));
    PrepareFileDialog(dialog);
    dialog.show();
    ExpectFits(dialog, "file chooser");
    auto* details = dialog.findChild<QTreeView*>();
    ASSERT_NE(details, nullptr);
    const auto rows = [&] { return details->model()->rowCount(details->rootIndex()); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows() == 1; }, 5000));
    WriteFile(folder.filePath(QStringLiteral("исходные данные группы 31 (вариант 7).lr1")), 900);
    WriteFile(folder.filePath(QStringLiteral("ЛР1 2026-12-25.pdf")), 75 * 1024 * 1024);
    WriteFile(folder.filePath(QStringLiteral("таблица.ods")), 3000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows() == 4; }, 5000));
    QCoreApplication::processEvents();
    const QHeaderView* header = details->header();
    for (int column = 0; column < 4; ++column) {
        SCOPED_TRACE(header->model()->headerData(column, Qt::Horizontal).toString().toStdString());
        EXPECT_FALSE(header->isSectionHidden(column));
        EXPECT_GE(header->sectionSize(column), static_cast<const QAbstractItemView*>(details)->sizeHintForColumn(column));
    }
}

} // namespace
