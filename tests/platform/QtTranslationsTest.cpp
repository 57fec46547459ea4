// Qt's own texts come in Russian, and the message boxes keep the buttons the
// program gives them.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <gtest/gtest.h>

#include "platform/QtTranslations.h"

namespace {

TEST(QtTranslations, QtsOwnTextsAreRussianAndTheBoxesKeepTheirButtons)
{
    InstallQtTranslations();
    // A field's context menu, and a file chooser's and the print preview's
    // commands, come from the same translation.
    EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "&Copy"), QStringLiteral("&Копировать"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("Сохранить как"));

    QMessageBox box(QMessageBox::Information, QString(), QString(), QMessageBox::Ok);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
}

} // namespace
