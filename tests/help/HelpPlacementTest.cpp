// Where the help window first opens beside the wizard, on screens of 1024×768
// and 1600×1000 (the test runs once on each): on the screen, on the wizard's
// freer side and covering at most a third of it; and later where the student
// put it.
#include <QApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include "help/HelpTopics.h"
#include "help/HelpWindow.h"
#include "platform/FakePlatform.h"
#include "wizard/Enter2.h"

namespace {

int Area(const QRect& rect)
{
    return rect.isEmpty() ? 0 : rect.width() * rect.height();
}

class HelpPlacement : public ::testing::Test {
protected:
    void SetUp() override
    {
        wizard.show();
        // Centred on the screen, as the wizard opens.
        wizard.move(screen.center() - wizard.rect().center());
        QApplication::processEvents();
    }

    QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    FakePlatform fake;
    TEnterDlg wizard{fake.platform};
    THelpWindow help;
};

TEST_F(HelpPlacement, TheHelpOpensBesideTheWizardAndCoversLittleOfIt)
{
    help.ShowPage(ContentsUrl(), &wizard);
    QApplication::processEvents();
    const QRect placed = help.frameGeometry();
    const QRect covered = placed.intersected(wizard.frameGeometry());
    EXPECT_TRUE(screen.contains(placed)) << placed.x() << ',' << placed.y() << ' ' << placed.width() << 'x'
                                         << placed.height();
    EXPECT_LE(Area(covered) * 3, Area(wizard.frameGeometry())) << "covers " << covered.width() << " px of the width; wizard at " << wizard.frameGeometry().x() << "+" << wizard.frameGeometry().width() << ", help at " << placed.x();
    EXPECT_GE(placed.width(), 380) << wizard.frameGeometry().x() << " " << wizard.frameGeometry().width();
    if (screen.width() >= 1600) {
        EXPECT_EQ(Area(covered), 0) << "there is room beside the wizard";
    }
}

TEST_F(HelpPlacement, TheHelpOpensOnTheFreerSide)
{
    wizard.move(screen.left(), wizard.y());
    help.ShowPage(ContentsUrl(), &wizard);
    EXPECT_GE(help.frameGeometry().left(), wizard.frameGeometry().center().x());
}

TEST_F(HelpPlacement, LaterTheHelpStaysWhereTheStudentPutIt)
{
    help.ShowPage(ContentsUrl(), &wizard);
    const QPoint put = screen.topLeft() + QPoint(40, 30);
    help.move(put);
    help.resize(500, 450);
    help.close();
    help.ShowPage(TopicUrl(QString::fromLatin1(HelpTopic::kWeights)), &wizard);
    EXPECT_EQ(help.pos(), put);
    EXPECT_EQ(help.size(), QSize(500, 450));
}

} // namespace
