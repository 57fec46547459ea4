// The report's preview: the view of its pages, which takes the focus, is
// named for a screen reader like the preview itself.
#include <gtest/gtest.h>

#include <QGraphicsView>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include "report/ReportPreview.h"
#include "tests/printing/LoadedPrintSystem.h"

TEST(PreviewReading, TheViewOfThePagesIsNamed)
{
    QPrinter printer;
    TReportPreview preview(LoadedPrintSystem(), printer);
    const QList<QGraphicsView*> views = preview.Preview->findChildren<QGraphicsView*>();
    ASSERT_FALSE(views.isEmpty());
    for (const QGraphicsView* pages : views) {
        EXPECT_EQ(pages->accessibleName(), QStringLiteral("Страницы отчёта"));
        EXPECT_NE(pages->focusPolicy(), Qt::NoFocus) << "the Tab stop it names";
    }
}
