// The print system (printers, the system's print dialog, Qt's preview of
// pages) and the drawing of SVG pictures: pieces of Qt that only the report
// and the help's «Печать...» use. They live in a module of their own, loaded
// when first asked for, so that the start window loads neither Qt's print
// support nor its SVG library.
//
// Code on this side of the interface never calls a member of QPrinter or
// QPrintPreviewWidget itself: the program does not link their library, and a
// call that slips in fails the link.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>

class QPainter;
class QPrinter;
class QPrintPreviewWidget;
class QRectF;
class QWidget;

class IPrintSystem {
public:
    virtual ~IPrintSystem() = default;
    // A printer at the printer's high resolution whose jobs bear docName. The
    // module that made it also destroys it.
    virtual std::shared_ptr<QPrinter> NewPrinter(const QString& docName) = 0;
    // The printer's name as the print system knows it.
    virtual QString PrinterName(const QPrinter& printer) const = 0;
    // The system's print dialog under this title; true when the student chose to print.
    virtual bool AskPrinter(QWidget* parent, QPrinter& printer, const QString& title) = 0;
    // Qt's preview of the pages that `paint` draws on the printer, each page
    // as wide as the view.
    virtual QPrintPreviewWidget* NewPreview(QPrinter& printer, QWidget* parent,
                                            std::function<void(QPrinter&)> paint) = 0;
    // The preview's pages larger by `factor`, or smaller for a factor under 1.
    virtual void Zoom(QPrintPreviewWidget& preview, qreal factor) = 0;
    // The SVG picture of this file (a resource too) drawn over `place`, as
    // vectors on paper; false for one it cannot read.
    virtual bool DrawSvg(QPainter& painter, const QString& file, const QRectF& place) = 0;
};

// The print system, loaded at the first call; null when it cannot be, with
// the reason in whyNot, in words for the student.
IPrintSystem* PrintSystem(QString& whyNot);

// The module's files where the program looks for it, in order: beside the
// program (its build tree) and in its installed library folder.
QStringList PrintSystemFiles(const QString& applicationDir);

// Loads the first of these files that exists; null when none does or the one
// found does not load, with the reason in whyNot.
IPrintSystem* LoadPrintSystem(const QStringList& files, QString& whyNot);

// The module's one entry, whose number changes with the interface above: a
// module of another generation is not taken for this one.
#define LR1_PRINT_SYSTEM_ENTRY "lr1_print_system_1"
