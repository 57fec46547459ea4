// The report laid out on A4 portrait pages and painted onto any paged device:
// a PDF writer, a printer, the print preview. Everything is measured and drawn
// in tenths of a millimetre through a scaled painter, so the layout is the same
// at every resolution; the fonts are sized in those units too.
#pragma once

#include <QPageLayout>
#include <QRectF>

#include <functional>
#include <vector>

#include "ReportContent.h"

class QPagedPaintDevice;
class QPainter;

// The text area of a page, below the header and above the footer, in tenths
// of a millimetre from the corner of the page's margins.
constexpr qreal ReportBodyTop = 80;
constexpr qreal ReportBodyWidth = 1800;
constexpr qreal ReportBodyHeight = 2610;

// A4 portrait with the margins of a report to be filed (wider on the left).
QPageLayout ReportPageLayout();

// The screen's drawings that the report holds.
enum class TReportPicture { None, Sketch, Chart };

// One piece of the flow that stays on one page: a line of text, a table row,
// a picture. It paints itself into a rectangle of the body's width and its own
// height.
struct TReportBlock {
    qreal height = 0;
    qreal gapBefore = 0;     // left out at the top of a page
    bool keepWithNext = false; // a heading never ends a page
    int repeatedHeading = -1;  // a table row: its heading row, repeated on a page the table goes on to
    std::function<void(QPainter&, const QRectF&)> paint;
    TReportPicture picture = TReportPicture::None;
};

// A page break within a run of lines (the rows of a table, a derivation, a
// matrix or a paragraph of one) leaves at least this many of its lines on
// either side; a run too short for that is never broken.
constexpr int MinLinesAtBreak = 3;

// The blocks first..last, both included.
struct TReportRun {
    int first;
    int last;
};

struct TPlacedBlock {
    int block;
    qreal top;
};

struct TReportLayout {
    std::vector<TReportBlock> blocks;
    std::vector<TReportRun> runs;
    std::vector<std::vector<TPlacedBlock>> pages;
};

// Lays the report out with the fonts as the painter's device measures them.
TReportLayout LayOutReport(const TReportContent& report, QPainter& painter);

// Paints the report onto the device, one page after another; the number of
// pages, or 0 when the device could not be painted on.
int PaintReport(const TReportContent& report, QPagedPaintDevice& device);
