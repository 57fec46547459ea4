#include "ReportPreview.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QGraphicsView>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Captions.h"

namespace {

QPushButton* Command(const QString& text, const QString& name, const QString& hint, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAccessibleName(WithoutMnemonic(text));
    button->setToolTip(hint);
    button->setAccessibleDescription(hint);
    button->setAutoDefault(true);
    return button;
}

constexpr qreal ZoomStep = 1.25;

} // namespace

TReportPreview::TReportPreview(QPrinter& printer, QWidget* parent) : QDialog(parent)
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

    Preview = new QPrintPreviewWidget(&printer, this);
    Preview->setObjectName(QStringLiteral("Preview"));
    Preview->setAccessibleName(QStringLiteral("Страницы отчёта"));
    // The Tab stop is the preview's view of the pages inside it.
    for (QGraphicsView* pages : Preview->findChildren<QGraphicsView*>())
        pages->setAccessibleName(Preview->accessibleName());
    Preview->setZoomMode(QPrintPreviewWidget::FitToWidth);

    auto* commands = new QHBoxLayout;
    for (QPushButton* button : {PrintBtn, SaveBtn, ZoomInBtn, ZoomOutBtn})
        commands->addWidget(button);
    commands->addStretch(1);
    commands->addWidget(CloseBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(commands);
    layout->addWidget(Preview, 1);

    connect(Preview, &QPrintPreviewWidget::paintRequested, this, &TReportPreview::PaintRequested);
    connect(PrintBtn, &QPushButton::clicked, this, &TReportPreview::PrintRequested);
    connect(SaveBtn, &QPushButton::clicked, this, &TReportPreview::SaveRequested);
    connect(ZoomInBtn, &QPushButton::clicked, Preview, [this] { Preview->zoomIn(ZoomStep); });
    connect(ZoomOutBtn, &QPushButton::clicked, Preview, [this] { Preview->zoomOut(ZoomStep); });
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
    // Enter saves, wherever the focus stands in the preview.
    SaveBtn->setDefault(true);
    SaveBtn->setFocus();
}
