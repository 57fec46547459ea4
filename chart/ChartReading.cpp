/*
 * Puts the drawn chart into one line of text, reading series, axis labels and X precision back
 * from the graph, which must therefore be filled first.
 */
#include "ChartReading.h"

#include <QStringList>

#include <algorithm>

#include "Pngr.h"

namespace {

// Areas differ in the third decimal where the chart's Y labels show one.
constexpr int kAreaDecimals = 3;

QString Points(const TSeriesEntry& series, int xDecimals)
{
    // The point count is set apart from the arrays, so the smallest of the three bounds the loop:
    // 6 points over arrays of 10 give 6 pairs.
    const int64_t count = std::min<int64_t>({series.PointCount, series.XCapacity, series.YCapacity});
    QStringList points;
    for (int64_t i = 0; i < count; ++i)
        points.append(TPnGraph::LabelText(series.XValues[i], xDecimals) + QStringLiteral(" — ")
                      + TPnGraph::LabelText(series.YValues[i], kAreaDecimals));
    return points.join(QStringLiteral(", "));
}

} // namespace

QString ChartSummary(const QString& pair, int nY, int nX, const TPnGraph& graph)
{
    if (pair.isEmpty())
        return {};
    QStringList parts{QStringLiteral("Типы корпусов: %1").arg(pair.simplified()),
                      QStringLiteral("число ИС: %1 Х %2").arg(nY).arg(nX),
                      QStringLiteral("по оси X %1, по оси Y %2").arg(graph.LabelX(), graph.LabelY())};
    // Series numbers start at 1; a series without points still adds its name and a colon.
    for (int32_t s = 1; s <= graph.SeriesCount(); ++s) {
        const TSeriesEntry& series = graph.Series(s);
        parts.append(series.Name.trimmed() + QStringLiteral(": ") + Points(series, graph.PrecisionX()));
    }
    return parts.join(QStringLiteral("; "));
}
