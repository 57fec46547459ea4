/*
 * Lays the report out as a flow of blocks, cuts the flow into pages and paints them. ReportFlow
 * measures the blocks with the painter of the target device, Paginate gives each a page and a top,
 * and PaintReport draws them in that order. All pages are laid out before the first is painted,
 * because each page frame is given the total count.
 */
#include "ReportLayout.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

#include "ReportSections.h"

namespace {

// Tenths of a millimetre per inch.
constexpr qreal UnitsPerInch = 254;

// Whether a page that began with block start may end before block next.
bool MayBreakBefore(const TReportLayout& layout, int next, int start)
{
    // Looks at the block before the break, so next must be at least 1.
    if (layout.blocks[static_cast<size_t>(next - 1)].keepWithNext)
        return false;
    for (const TReportRun& run : layout.runs) {
        // Counts the run's lines on this page and those left for later. For a run 10..15 begun on
        // this page, a break before 12 leaves 2 lines and is refused; before 13 it leaves 3 and 3
        // and is allowed. A run of 5 can never give 3 to both sides. A break before the run's
        // first line is not restricted here.
        if (run.first < next && next <= run.last &&
            (next - std::max(run.first, start) < MinLinesAtBreak || run.last + 1 - next < MinLinesAtBreak))
            return false;
    }
    return true;
}

// Each page is filled as far as it holds, then ends at the last place before
// that a break is allowed; where none is (a run taller than a page), it ends
// where it is full.
std::vector<std::vector<TPlacedBlock>> Paginate(const TReportLayout& layout)
{
    const std::vector<TReportBlock>& blocks = layout.blocks;
    const int count = static_cast<int>(blocks.size());
    std::vector<std::vector<TPlacedBlock>> pages;
    int start = 0;
    while (start < count) {
        // A table going on from the page before repeats its heading row here.
        const int heading = start > 0 ? blocks[static_cast<size_t>(start)].repeatedHeading : -1;
        const qreal headingHeight = heading >= 0 ? blocks[static_cast<size_t>(heading)].height : 0;
        qreal y = headingHeight;
        int end = start;
        for (; end < count; ++end) {
            const TReportBlock& block = blocks[static_cast<size_t>(end)];
            const qreal gap = end == start ? 0 : block.gapBefore;
            // The first block is taken even if it is too tall, so every page moves the flow
            // forward and the loop ends.
            if (end > start && y + gap + block.height > ReportBodyHeight)
                break;
            y += gap + block.height;
        }
        if (end < count) {
            int cut = end;
            // Stops at start + 1 for the same reason: a page keeps at least one block. If even
            // that place is forbidden, end stays where the page was full.
            while (cut > start + 1 && !MayBreakBefore(layout, cut, start))
                --cut;
            if (MayBreakBefore(layout, cut, start))
                end = cut;
        }

        std::vector<TPlacedBlock>& page = pages.emplace_back();
        y = 0;
        if (heading >= 0) {
            page.push_back({heading, 0});
            y = headingHeight;
        }
        for (int i = start; i < end; ++i) {
            const TReportBlock& block = blocks[static_cast<size_t>(i)];
            y += i == start ? 0 : block.gapBefore;
            page.push_back({i, y});
            y += block.height;
        }
        start = end;
    }
    // An empty flow still gives one page, so that 0 from PaintReport means failure alone.
    if (pages.empty())
        pages.emplace_back();
    return pages;
}

} // namespace

// A4 is 210 mm wide; less the margins of 20 and 10 this leaves 180 mm, the 1800 units of
// ReportBodyWidth. A change of margins must be carried over to the body constants.
QPageLayout ReportPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 10, 10, 10),
                       QPageLayout::Millimeter);
}

TReportLayout LayOutReport(const TReportContent& report, QPainter& painter)
{
    TReportLayout layout = ReportFlow(report, painter);
    layout.pages = Paginate(layout);
    return layout;
}

int PaintReport(const TReportContent& report, QPagedPaintDevice& device)
{
    device.setPageLayout(ReportPageLayout());
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    // From here one unit is a tenth of a millimetre: at 600 dpi it spans 600 / 254, about 2.36
    // device dots. The layout below measures with this scale, so it must be set first.
    painter.scale(device.logicalDpiX() / UnitsPerInch, device.logicalDpiY() / UnitsPerInch);

    const TReportLayout layout = LayOutReport(report, painter);
    const int pageCount = static_cast<int>(layout.pages.size());
    for (int page = 0; page < pageCount; ++page) {
        if (page > 0)
            device.newPage();
        PaintPageFrame(painter, report, page + 1, pageCount);
        for (const TPlacedBlock& placed : layout.pages[static_cast<size_t>(page)]) {
            const TReportBlock& block = layout.blocks[static_cast<size_t>(placed.block)];
            // Each block may change pen, font or transform without affecting the next.
            painter.save();
            block.paint(painter, QRectF(0, ReportBodyTop + placed.top, ReportBodyWidth, block.height));
            painter.restore();
        }
    }
    return painter.end() ? pageCount : 0;
}
