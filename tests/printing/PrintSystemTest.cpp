// The print system's module as the program finds and uses it, and the
// student's words when it cannot be had.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRectF>
#include <QTemporaryDir>

#include <utility>

#include "LoadedPrintSystem.h"

namespace {

// Exercises the printing module through the IPrintSystem interface, then the loader that finds it.
// The first two tests get the module from LoadedPrintSystem, which aborts the run if it cannot be
// loaded, and judge it by real output: the bytes of a written PDF, and the pages and zoom of a
// live preview. The loader tests instead pass LoadPrintSystem their own lists of files and read
// the explanation it leaves in whyNot.
const QByteArray kSquare = QByteArrayLiteral(
    "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' height='10'/></svg>");

} // namespace

TEST(PrintSystem, MakesPrintersThatDrawPicturesAsVectors)
{
    IPrintSystem& printing = LoadedPrintSystem();
    const std::shared_ptr<QPrinter> printer = printing.NewPrinter(QStringLiteral("Отчёт"));
    EXPECT_EQ(printer->docName(), QStringLiteral("Отчёт"));
    EXPECT_EQ(printer->resolution(), QPrinter(QPrinter::HighResolution).resolution());

    QTemporaryDir dir;
    const QString square = dir.filePath(QStringLiteral("square.svg"));
    const QString notAPicture = dir.filePath(QStringLiteral("text.svg"));
    // Each QFile is closed as its turn of the loop ends, so the bytes are on disk before DrawSvg
    // reads them.
    for (const auto& [file, bytes] : {std::pair{square, kSquare}, std::pair{notAPicture, QByteArray("not a picture")}}) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    const QString pdf = dir.filePath(QStringLiteral("square.pdf"));
    // Format and file name have to be set before the painter opens on the printer, because that is
    // when the output is started.
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    QPainter painter(printer.get());
    EXPECT_TRUE(printing.DrawSvg(painter, square, QRectF(0, 0, 500, 500)));
    EXPECT_FALSE(printing.DrawSvg(painter, notAPicture, QRectF(0, 0, 500, 500)));
    EXPECT_FALSE(printing.DrawSvg(painter, dir.filePath(QStringLiteral("none.svg")), QRectF(0, 0, 500, 500)));
    // Ending the painter completes the PDF, so it must come before the file is read back. It also
    // shows that the two refused pictures left the painter usable.
    ASSERT_TRUE(painter.end());

    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // A vector square is a path in the page's content, not an image.
    EXPECT_FALSE(bytes.contains("/Subtype /Image"));
}

TEST(PrintSystem, ThePreviewDrawsItsPagesThroughTheCallerAndZooms)
{
    IPrintSystem& printing = LoadedPrintSystem();
    const std::shared_ptr<QPrinter> printer = printing.NewPrinter(QStringLiteral("Отчёт"));
    int paints = 0;
    QPrintPreviewWidget* preview = printing.NewPreview(*printer, nullptr, [&paints](QPrinter& onto) {
        ++paints;
        QPainter painter(&onto);
        // The first page exists as soon as the painter begins, so this one call makes the two
        // pages expected below. It needs the painter still active.
        onto.newPage();
    });
    // Made without a parent, the preview has to be deleted here. Declared after the printer and
    // the counter, it goes before both, which it refers to.
    std::unique_ptr<QPrintPreviewWidget> owned(preview);
    preview->updatePreview();
    EXPECT_GE(paints, 1);
    EXPECT_EQ(preview->pageCount(), 2);
    EXPECT_EQ(preview->zoomMode(), QPrintPreviewWidget::FitToWidth);

    const qreal fitted = preview->zoomFactor();
    // The factor multiplies the current zoom instead of replacing it, so 1.25 followed by 1 / 1.25
    // = 0.8 comes back to the fitted value.
    printing.Zoom(*preview, 1.25);
    EXPECT_NEAR(preview->zoomFactor(), fitted * 1.25, 1e-9);
    printing.Zoom(*preview, 1 / 1.25);
    EXPECT_NEAR(preview->zoomFactor(), fitted, 1e-9);
}

TEST(PrintSystemLoader, SaysWhyWhenTheModuleCannotBeHad)
{
    QTemporaryDir dir;
    const QString notALibrary = dir.filePath(QStringLiteral("konstr-lr1-printing.so"));
    QFile text(notALibrary);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a library");
    text.close();
    const QString missing = dir.filePath(QStringLiteral("nowhere/konstr-lr1-printing.so"));

    struct Case {
        const char* what;
        QStringList files;
        QStringList said;
    };
    // The second case puts a missing path first: the loader must pass over it and name the file
    // that exists but does not load. Its expected text stops at the line break, leaving the reason
    // that follows unchecked.
    const Case cases[] = {
        {"nothing where it is looked for", {missing, dir.filePath(QStringLiteral("also/nowhere.so"))},
         {QStringLiteral("Не найден модуль печати konstr-lr1-printing.so. Он искался здесь:\n") + missing + "\n" +
          dir.filePath(QStringLiteral("also/nowhere.so"))}},
        {"a file that is no library", {missing, notALibrary},
         {QStringLiteral("Модуль печати ") + notALibrary + QStringLiteral(" не загружается:\n")}},
        {"a library without the entry", {QStringLiteral(LR1_MODULE_WITHOUT_ENTRY)},
         {QStringLiteral("Модуль печати " LR1_MODULE_WITHOUT_ENTRY " не от этой версии программы: в нём нет входа "
                         LR1_PRINT_SYSTEM_ENTRY ".")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString whyNot;
        EXPECT_EQ(LoadPrintSystem(c.files, whyNot), nullptr);
        for (const QString& part : c.said)
            EXPECT_TRUE(whyNot.contains(part)) << whyNot.toStdString();
    }
}

// Beside the program first: in the build tree that is where the module stands.
TEST(PrintSystemLoader, LooksBesideTheProgramFirst)
{
    const QStringList files = PrintSystemFiles(QStringLiteral("/opt/lab/bin"));
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files[0], QStringLiteral("/opt/lab/bin/konstr-lr1-printing.so"));
    // Only the start and end of the second path are fixed; the folders between them are left open.
    EXPECT_TRUE(files[1].startsWith(QStringLiteral("/opt/lab/"))) << files[1].toStdString();
    EXPECT_TRUE(files[1].endsWith(QStringLiteral("/konstr-lr1/konstr-lr1-printing.so"))) << files[1].toStdString();
}
