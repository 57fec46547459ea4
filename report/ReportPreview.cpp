/*
 * Lays out a dialog with a row of command buttons above a page preview that the print system
 * supplies. The dialog itself paints, prints and saves nothing: the preview's request for pages
 * and the clicks on print and save leave it as signals for its owner to answer. Zooming goes
 * straight to the print system, and closing accepts the dialog. The preview has to exist before
 * the zoom buttons are connected, because it is both their target and their context object.
 */
#include "ReportPreview.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QGraphicsView>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Captions.h"
#include "printing/PrintSystem.h"

namespace {

QPushButton* Command(const QString& text, const QString& name, const QString& hint, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAccessibleName(WithoutMnemonic(text));
    button->setToolTip(hint);
    button->setAccessibleDescription(hint);
    // With autoDefault, Enter presses the button that holds the focus.
    button->setAutoDefault(true);
    return button;
}

// Zooming in passes 1.25 and zooming out 1 / 1.25 = 0.8; since 1.25 × 0.8 = 1, a click on each
// cancels out.
constexpr qreal ZoomStep = 1.25;

} // namespace

TReportPreview::TReportPreview(IPrintSystem& printing, QPrinter& printer, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(QStringLiteral("Отчёт: предварительный просмотр"));
    resize(900, 760);

    PrintBtn = Command(QStringLiteral("&Печать..."), QStringLiteral("PrintBtn"),
                       QStringLiteral("Напечатать отчёт на принтере"), this);
    SaveBtn = Command(QStringLiteral("&Сохранить в PDF..."), QStringLiteral("SaveBtn"),
                      QStringLiteral("Сохранить отчёт в файл PDF"), this);
    ZoomInBtn = Command(QStringLiteral("Крупнее"), QStringLiteral("ZoomInBtn"),
                        QStringLiteral("Увеличить страницы (Ctrl++)"), this);
    ZoomInBtn->setShortcut(QKeySequence::ZoomIn);
    ZoomOutBtn = Command(QStringLiteral("Мельче"), QStringLiteral("ZoomOutBtn"),
                         QStringLiteral("Уменьшить страницы (Ctrl+−)"), this);
    ZoomOutBtn->setShortcut(QKeySequence::ZoomOut);
    CloseBtn = Command(QStringLiteral("&Закрыть"), QStringLiteral("CloseBtn"),
                       QStringLiteral("Закрыть просмотр отчёта"), this);

    // The callback captures the dialog and turns the reference into the pointer that the signal
    // carries.
    Preview = printing.NewPreview(printer, this, [this](QPrinter& onto) { emit PaintRequested(&onto); });
    Preview->setObjectName(QStringLiteral("Preview"));
    Preview->setAccessibleName(QStringLiteral("Страницы отчёта"));
    // The Tab stop is the preview's view of the pages inside it.
    for (QGraphicsView* pages : Preview->findChildren<QGraphicsView*>())
        pages->setAccessibleName(Preview->accessibleName());

    auto* commands = new QHBoxLayout;
    for (QPushButton* button : {PrintBtn, SaveBtn, ZoomInBtn, ZoomOutBtn})
        commands->addWidget(button);
    commands->addStretch(1);
    commands->addWidget(CloseBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(commands);
    layout->addWidget(Preview, 1);

    connect(PrintBtn, &QPushButton::clicked, this, &TReportPreview::PrintRequested);
    connect(SaveBtn, &QPushButton::clicked, this, &TReportPreview::SaveRequested);
    // Both zoom lambdas hold a reference to printing, so it must outlive the preview; with Preview
    // as the context, the connections end when it is destroyed.
    connect(ZoomInBtn, &QPushButton::clicked, Preview, [this, &printing] { printing.Zoom(*Preview, ZoomStep); });
    connect(ZoomOutBtn, &QPushButton::clicked, Preview, [this, &printing] { printing.Zoom(*Preview, 1 / ZoomStep); });
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
    // Enter saves, wherever the focus stands in the preview.
    SaveBtn->setDefault(true);
    SaveBtn->setFocus();
}
