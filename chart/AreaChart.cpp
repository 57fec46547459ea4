#include "AreaChart.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <span>

#include "Pngr.h"

QStringList PackagePairItems()
{
    return {
        QStringLiteral("2102 и 4105 (14 выводов)"), QStringLiteral("2103 и 4112 (16 выводов)"),
        QStringLiteral("2103 и 5117 (16 выводов)"), QStringLiteral("4112 и 5117 (16 выводов)"),
        QStringLiteral("2120 и 5122 (24 вывода)"),
    };
}

TPackagePair PackagePairOfItem(const QString& item)
{
    // Characters 1..4 and 8..11, counted from 1 (QString::mid counts from 0).
    return {item.mid(0, 4).toStdString(), item.mid(7, 4).toStdString()};
}

Extended AreaHorizontal(const TIcPackage& row, int32_t nX, int32_t nY)
{
    const Extended fx = ((static_cast<Extended>(nX) - 1) * row.PitchX + row.SizeX) + 10;
    const Extended fy = ((static_cast<Extended>(nY) - 1) * row.PitchY + row.SizeY) + 25;
    return fx * fy * 0.0001L;
}

Extended AreaVertical(const TIcPackage& row, int32_t nX, int32_t nY)
{
    const Extended fx = ((static_cast<Extended>(nY) - 1) * row.PitchX + row.SizeX) + 25;
    const Extended fy = ((static_cast<Extended>(nX) - 1) * row.PitchY + row.SizeY) + 10;
    return fx * fy * 0.0001L;
}

namespace {

// The arrays of one package of the pair, and how many points they hold.
struct TPackageSeries {
    TChartArray& pinsH;
    TChartArray& areaH;
    TChartArray& pinsV;
    TChartArray& areaV;
    int32_t& count;
};

void AddPoint(const TPackageSeries& series, const TIcPackage& row, int32_t nX, int32_t nY)
{
    if (series.count >= ChartPointCapacity)
        return;
    const auto i = static_cast<std::size_t>(++series.count);
    series.pinsH[i] = row.Pins;
    series.pinsV[i] = row.Pins;
    series.areaH[i] = AreaHorizontal(row, nX, nY);
    series.areaV[i] = AreaVertical(row, nX, nY);
}

} // namespace

TChartPointCounts FillChartArrays(const TPackagePair& pair, int32_t nX, int32_t nY)
{
    TChartPointCounts counts;
    const TPackageSeries first{Pins1H, Area1H, Pins1V, Area1V, counts.First};
    const TPackageSeries second{Pins2H, Area2H, Pins2V, Area2V, counts.Second};
    for (const TIcPackage& row : PackageTable) {
        if (row.Name == pair.First)
            AddPoint(first, row, nX, nY);
        if (row.Name == pair.Second)
            AddPoint(second, row, nX, nY);
    }
    return counts;
}

namespace {

// The ten values 1..10 of a chart array (slot 0 is unused).
std::span<const long double> Points(const TChartArray& values)
{
    return std::span<const long double>(values).subspan(1);
}

} // namespace

void ShowAreaChart(TPnGraph& graph, const TPackagePair& pair, TChartPointCounts counts)
{
    const QString p1 = QString::fromStdString(pair.First);
    const QString p2 = QString::fromStdString(pair.Second);
    const QColor blue(0, 0, 255);
    const QColor red(255, 0, 0);

    // 5. Four series over the whole arrays, then their real numbers of points.
    graph.Clear();
    graph.AddSeries(p1 + QStringLiteral(", гориз."), Points(Pins1H), Points(Area1H), blue, 1, Qt::SolidLine);
    graph.SetPointCount(1, counts.First);
    graph.AddSeries(p1 + QStringLiteral(", верт."), Points(Pins1V), Points(Area1V), blue, 1, Qt::DashLine);
    graph.SetPointCount(2, counts.First);
    graph.AddSeries(p2 + QStringLiteral(", гориз."), Points(Pins2H), Points(Area2H), red, 1, Qt::SolidLine);
    graph.SetPointCount(3, counts.Second);
    graph.AddSeries(p2 + QStringLiteral(", верт."), Points(Pins2V), Points(Area2V), red, 1, Qt::DashLine);
    graph.SetPointCount(4, counts.Second);

    // The first and the last entry of each array stand for its least and greatest
    // value. A count of 0 (a package without rows, which no item has) would read
    // the unused slot 0.
    const auto c1 = static_cast<std::size_t>(std::clamp(counts.First, 0, ChartPointCapacity));
    const auto c2 = static_cast<std::size_t>(std::clamp(counts.Second, 0, ChartPointCapacity));

    // 6. X range; StepX stays 2.
    graph.SetMinX(std::min(Pins1H[1], Pins2H[1]) - 2);
    graph.SetMaxX(std::max(Pins1H[c1], Pins2H[c2]) + 2);

    // 7. Y range at the present step s, trunc toward zero.
    const Extended s = graph.StepY();
    const Extended lo = std::min(std::min(Area1H[1], Area2H[1]), std::min(Area1V[1], Area2V[1]));
    graph.SetMinY(std::trunc(lo / s) * s - s);
    const Extended hi = std::max(std::max(Area1H[c1], Area2H[c2]), std::max(Area1V[c1], Area2V[c2]));
    graph.SetMaxY(std::trunc(hi / s) * s + s);

    // 8. The step of the Y ticks grows with the range and never shrinks during the
    // run: 0.1 at design, 0.2 beyond a range of 1, 0.5 beyond a range of 3.
    const Extended span = graph.MaxY() - graph.MinY();
    if (span > 1 && graph.StepY() < 0.2L)
        graph.SetStepY(0.2L);
    if (span > 3 && graph.StepY() < 0.5L)
        graph.SetStepY(0.5L);

    // 9. One repaint (the writes above asked for it too; the platform paints once).
    graph.RequestRepaint();
}

void MarkPackagesForPaper(TPnGraph& graph)
{
    graph.SetPenStyle(3, Qt::DotLine);
    graph.SetPenStyle(4, Qt::DashDotLine);
}
