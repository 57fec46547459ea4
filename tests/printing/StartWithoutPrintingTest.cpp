// The start window loads neither the print system's module nor the Qt
// libraries behind it: they come with the first report or help page printed.
#include <QFile>

#include "tests/mainwindow/MainFormFixture.h"
#include "printing/PrintSystem.h"

namespace {

QByteArray LoadedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

} // namespace

class StartWithoutPrinting : public MainFormTest {};

TEST_F(StartWithoutPrinting, ThePrintSystemComesWhenFirstAskedFor)
{
    RunWizard();
    ASSERT_TRUE(ResultsReady);
    for (const char* library : {"konstr-lr1-printing.so", "libQt6PrintSupport", "libQt6Svg"})
        EXPECT_FALSE(LoadedFiles().contains(library)) << library << " loaded with the start window and results";

    QString whyNot;
    ASSERT_NE(PrintSystem(whyNot), nullptr) << whyNot.toStdString();
    for (const char* library : {"konstr-lr1-printing.so", "libQt6PrintSupport", "libQt6Svg"})
        EXPECT_TRUE(LoadedFiles().contains(library)) << library;
}
