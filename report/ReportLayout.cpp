#include "ReportLayout.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include "ReportSections.h"

namespace {

// Tenths of a millimetre per inch.
constexpr qreal UnitsPerInch = 254;

// The height from block i to the first block after it that need not keep with
// the next: what must fit for block i to stand on this page.
qreal ChainHeight(const std::vector<TReportBlock>& blocks, size_t i)
{
    qreal height = blocks[i].height;
    while (blocks[i].keepWithNext && i + 1 < blocks.size()) {
        ++i;
        height += blocks[i].gapBefore + blocks[i].height;
    }
    return height;
}

std::vector<std::vector<TPlacedBlock>> Paginate(const std::vector<TReportBlock>& blocks)
{
    std::vector<std::vector<TPlacedBlock>> pages(1);
    qreal y = 0;
    for (size_t i = 0; i < blocks.size(); ++i) {
        const TReportBlock& block = blocks[i];
        qreal gap = pages.back().empty() ? 0 : block.gapBefore;
        if (!pages.back().empty() && y + gap + ChainHeight(blocks, i) > ReportBodyHeight) {
            pages.emplace_back();
            y = 0;
            gap = 0;
            // A table going on to a new page repeats its heading row there.
            if (block.repeatedHeading >= 0) {
                pages.back().push_back({block.repeatedHeading, 0});
                y = blocks[static_cast<size_t>(block.repeatedHeading)].height;
            }
        }
        y += gap;
        pages.back().push_back({static_cast<int>(i), y});
        y += block.height;
    }
    return pages;
}

} // namespace

QPageLayout ReportPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 10, 10, 10),
                       QPageLayout::Millimeter);
}

TReportLayout LayOutReport(const TReportContent& report, QPainter& painter)
{
    TReportLayout layout;
    layout.blocks = ReportBlocks(report, painter);
    layout.pages = Paginate(layout.blocks);
    return layout;
}

int PaintReport(const TReportContent& report, QPagedPaintDevice& device)
{
    device.setPageLayout(ReportPageLayout());
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    painter.scale(device.logicalDpiX() / UnitsPerInch, device.logicalDpiY() / UnitsPerInch);

    const TReportLayout layout = LayOutReport(report, painter);
    const int pageCount = static_cast<int>(layout.pages.size());
    for (int page = 0; page < pageCount; ++page) {
        if (page > 0)
            device.newPage();
        PaintPageFrame(painter, report, page + 1, pageCount);
        for (const TPlacedBlock& placed : layout.pages[static_cast<size_t>(page)]) {
            const TReportBlock& block = layout.blocks[static_cast<size_t>(placed.block)];
            painter.save();
            block.paint(painter, QRectF(0, ReportBodyTop + placed.top, ReportBodyWidth, block.height));
            painter.restore();
        }
    }
    return painter.end() ? pageCount : 0;
}
