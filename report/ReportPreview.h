// The print preview of the report (Qt's preview of the pages) with its
// commands: print through the system's print dialog, save as PDF, close.
#pragma once

#include <QDialog>

class IPrintSystem;
class QPrinter;
class QPrintPreviewWidget;
class QPushButton;

class TReportPreview : public QDialog {
    Q_OBJECT

public:
    // The pages are painted onto the printer whenever the preview asks for them.
    TReportPreview(IPrintSystem& printing, QPrinter& printer, QWidget* parent = nullptr);

    QPrintPreviewWidget* Preview = nullptr;
    QPushButton* PrintBtn = nullptr;
    QPushButton* SaveBtn = nullptr;
    QPushButton* ZoomInBtn = nullptr;
    QPushButton* ZoomOutBtn = nullptr;
    QPushButton* CloseBtn = nullptr;

signals:
    void PaintRequested(QPrinter* printer);
    void PrintRequested();
    void SaveRequested();
};
