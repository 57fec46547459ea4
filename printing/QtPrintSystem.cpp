// The print system on Qt's print support and SVG library: the module that
// the program loads when a report or a help page goes to paper.
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRectF>
#include <QSvgRenderer>

#include "PrintSystem.h"

namespace {

class TQtPrintSystem : public IPrintSystem {
public:
    std::shared_ptr<QPrinter> NewPrinter(const QString& docName) override
    {
        auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
        printer->setDocName(docName);
        return printer;
    }

    QString PrinterName(const QPrinter& printer) const override { return printer.printerName(); }

    bool AskPrinter(QWidget* parent, QPrinter& printer, const QString& title) override
    {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(title);
        return dialog.exec() == QDialog::Accepted;
    }

    QPrintPreviewWidget* NewPreview(QPrinter& printer, QWidget* parent,
                                    std::function<void(QPrinter&)> paint) override
    {
        auto* preview = new QPrintPreviewWidget(&printer, parent);
        preview->setZoomMode(QPrintPreviewWidget::FitToWidth);
        QObject::connect(preview, &QPrintPreviewWidget::paintRequested, preview,
                         [paint = std::move(paint)](QPrinter* onto) { paint(*onto); });
        return preview;
    }

    void Zoom(QPrintPreviewWidget& preview, qreal factor) override
    {
        if (factor >= 1)
            preview.zoomIn(factor);
        else
            preview.zoomOut(1 / factor);
    }

    bool DrawSvg(QPainter& painter, const QString& file, const QRectF& place) override
    {
        QSvgRenderer drawing(file);
        if (!drawing.isValid())
            return false;
        drawing.render(&painter, place);
        return true;
    }
};

} // namespace

extern "C" Q_DECL_EXPORT IPrintSystem* lr1_print_system_1()
{
    // Lives as long as the process: the module is never unloaded.
    static TQtPrintSystem printing;
    return &printing;
}
