// The graph control, rendered into an opaque QImage and checked on
// its pixels. Geometry is set up so that the expected pixel positions can be
// worked out by hand; label texts are checked through the label routine, not by
// reading pixels.
//
// Most tests use the frame of ICGraph (outer bevel raised, inner lowered, bevel
// width 1, border width 10: b = 12) at the constructed size 300 x 200 and
// GraphBorder 30, so the plot area spans L = T = 42, R = 258, B = 158, and the
// initial ranges give sx = 216 / 30 = 7.2 and sy = 116 / 50 = 2.32.
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "chart/Pngr.h"

namespace {

const QRgb Untouched = qRgb(1, 2, 3); // what the image holds where nothing is drawn
const QColor White(255, 255, 255);
const QColor Red(255, 0, 0);
const QColor Gray(128, 128, 128);
const QColor Blue(0, 0, 255);
const QColor Green(0, 160, 0);

constexpr int L = 42;
constexpr int R = 258;
constexpr int T = 42;
constexpr int B = 158;

std::unique_ptr<TPnGraph> IcGraphFrame()
{
    auto graph = std::make_unique<TPnGraph>();
    graph->SetBevelInner(TPanelBevel::Lowered);
    return graph;
}

QImage Render(TPnGraph& graph)
{
    QImage image(graph.size(), QImage::Format_RGB32);
    image.fill(Untouched);
    QPainter painter(&image);
    graph.Paint(painter);
    return image;
}

bool Is(const QImage& image, int x, int y, const QColor& color)
{
    return image.pixel(x, y) == color.rgb();
}

int Count(const QImage& image, const QColor& color, QRect area = {})
{
    if (area.isNull())
        area = image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixel(x, y) == color.rgb() ? 1 : 0;
    return n;
}

// Rows of column x, between rows from and to inclusive, that hold the colour.
std::vector<int> RowsOf(const QImage& image, int x, int from, int to, const QColor& color)
{
    std::vector<int> rows;
    for (int y = from; y <= to; ++y)
        if (Is(image, x, y, color))
            rows.push_back(y);
    return rows;
}

std::vector<QString> Labels(const std::vector<long double>& values, int decimals)
{
    std::vector<QString> labels;
    for (const long double v : values)
        labels.push_back(TPnGraph::TickLabel(v, decimals));
    return labels;
}

} // namespace

// ---- Construction, frame and properties.

TEST(PnGraphConstruction, InitialValuesOfAllProperties)
{
    TPnGraph graph;
    EXPECT_EQ(graph.width(), 300);
    EXPECT_EQ(graph.height(), 200);
    EXPECT_EQ(graph.BorderWidth(), 10);
    EXPECT_EQ(graph.BevelOuter(), TPanelBevel::Raised);
    EXPECT_EQ(graph.BevelInner(), TPanelBevel::None);
    EXPECT_EQ(graph.BevelWidth(), 1);
    EXPECT_EQ(graph.BorderStyle(), TPanelBorder::None);
    EXPECT_EQ(graph.BgColor(), White);
    EXPECT_EQ(graph.MinX(), 0.0L);
    EXPECT_EQ(graph.MaxX(), 30.0L);
    EXPECT_EQ(graph.StepX(), 5.0L);
    EXPECT_EQ(graph.MinY(), 0.0L);
    EXPECT_EQ(graph.MaxY(), 50.0L);
    EXPECT_EQ(graph.StepY(), 10.0L);
    EXPECT_EQ(graph.GraphBorder(), 30);
    EXPECT_EQ(graph.TickSize(), 6);
    EXPECT_EQ(graph.PrecisionX(), 0);
    EXPECT_EQ(graph.PrecisionY(), 0);
    EXPECT_EQ(graph.LabelX(), QStringLiteral("X"));
    EXPECT_EQ(graph.LabelY(), QStringLiteral("Y"));
    EXPECT_EQ(graph.AxeWidth(), 1);
    EXPECT_EQ(graph.AxeColor(), Red);
    EXPECT_FALSE(graph.DrawGrid());
    EXPECT_EQ(graph.GridColor(), Gray);
    EXPECT_TRUE(graph.GlobalLabel().isEmpty());
    EXPECT_EQ(graph.SeriesCount(), 0);
}

TEST(PnGraphFrame, InsetCountsBevelsBorderWidthAndBorderLine)
{
    TPnGraph graph;
    EXPECT_EQ(graph.FrameInset(), 11); // raised outer bevel + border width 10
    graph.SetBevelInner(TPanelBevel::Lowered);
    EXPECT_EQ(graph.FrameInset(), 12); // ICGraph
    graph.SetBorderStyle(TPanelBorder::Single);
    EXPECT_EQ(graph.FrameInset(), 13);
    graph.SetBevelWidth(3);
    EXPECT_EQ(graph.FrameInset(), 2 * 3 + 10 + 1);
    graph.SetBevelOuter(TPanelBevel::None);
    graph.SetBevelInner(TPanelBevel::None);
    EXPECT_EQ(graph.FrameInset(), 11);
    EXPECT_EQ(graph.contentsMargins().left(), 11);
}

TEST(PnGraphFrame, BackgroundFillsFromInsetToTwoPixelsShortOfTheInnerEdge)
{
    auto graph = IcGraphFrame();
    graph->SetAxeColor(Green); // keep the axes out of the white
    const QImage image = Render(*graph);
    // Fill from (b, b) to (W - b - 2, H - b - 2), the right and bottom edges excluded.
    EXPECT_TRUE(Is(image, 12, 12, White));
    EXPECT_TRUE(Is(image, 285, 185, White));
    EXPECT_FALSE(Is(image, 11, 100, White));
    EXPECT_FALSE(Is(image, 100, 11, White));
    EXPECT_FALSE(Is(image, 286, 100, White));
    EXPECT_FALSE(Is(image, 100, 186, White));
    // The panel paints every pixel of the control.
    EXPECT_EQ(Count(image, QColor(Untouched)), 0);
}

TEST(PnGraphProperties, RangeAccessorIndexesOneToSix)
{
    TPnGraph graph;
    const std::array<long double, 6> values{1.5L, 2.5L, 3.5L, 4.5L, 5.5L, 6.5L};
    for (int i = 1; i <= 6; ++i)
        graph.SetRange(i, values[static_cast<std::size_t>(i - 1)]);
    EXPECT_EQ(graph.MinX(), 1.5L);
    EXPECT_EQ(graph.MaxX(), 2.5L);
    EXPECT_EQ(graph.StepX(), 3.5L);
    EXPECT_EQ(graph.MinY(), 4.5L);
    EXPECT_EQ(graph.MaxY(), 5.5L);
    EXPECT_EQ(graph.StepY(), 6.5L);
    graph.SetMaxY(9);
    EXPECT_EQ(graph.Range(5), 9.0L);
    // Outside 1..6: reads 0, writes nothing and asks for no repaint.
    graph.ResetRepaintRequestCount();
    graph.SetRange(0, 7);
    graph.SetRange(7, 7);
    EXPECT_EQ(graph.Range(0), 0.0L);
    EXPECT_EQ(graph.Range(7), 0.0L);
    EXPECT_EQ(graph.RepaintRequestCount(), 0);
}

TEST(PnGraphProperties, RangeValuesAlwaysRequestARepaint)
{
    TPnGraph graph;
    for (int i = 1; i <= 6; ++i) {
        graph.ResetRepaintRequestCount();
        graph.SetRange(i, graph.Range(i)); // the same value
        EXPECT_EQ(graph.RepaintRequestCount(), 1) << "range value " << i;
    }
    graph.ResetRepaintRequestCount();
    graph.SetMinX(graph.MinX());
    graph.SetStepY(graph.StepY());
    EXPECT_EQ(graph.RepaintRequestCount(), 2);
}

TEST(PnGraphProperties, OtherPropertiesRequestARepaintOnlyOnAChange)
{
    TPnGraph graph;
    const auto requests = [&](auto&& write) {
        graph.ResetRepaintRequestCount();
        write();
        return graph.RepaintRequestCount();
    };
    EXPECT_EQ(requests([&] { graph.SetBgColor(White); }), 0);
    EXPECT_EQ(requests([&] { graph.SetBgColor(Blue); }), 1);
    EXPECT_EQ(requests([&] { graph.SetGraphBorder(30); }), 0);
    EXPECT_EQ(requests([&] { graph.SetGraphBorder(20); }), 1);
    EXPECT_EQ(requests([&] { graph.SetTickSize(6); }), 0);
    EXPECT_EQ(requests([&] { graph.SetTickSize(8); }), 1);
    EXPECT_EQ(requests([&] { graph.SetPrecisionX(0); }), 0);
    EXPECT_EQ(requests([&] { graph.SetPrecisionX(2); }), 1);
    EXPECT_EQ(requests([&] { graph.SetPrecisionY(0); }), 0);
    EXPECT_EQ(requests([&] { graph.SetPrecisionY(1); }), 1);
    EXPECT_EQ(requests([&] { graph.SetAxeWidth(1); }), 0);
    EXPECT_EQ(requests([&] { graph.SetAxeWidth(2); }), 1);
    EXPECT_EQ(requests([&] { graph.SetAxeColor(Red); }), 0);
    EXPECT_EQ(requests([&] { graph.SetAxeColor(Green); }), 1);
    EXPECT_EQ(requests([&] { graph.SetDrawGrid(false); }), 0);
    EXPECT_EQ(requests([&] { graph.SetDrawGrid(true); }), 1);
    EXPECT_EQ(requests([&] { graph.SetGridColor(Gray); }), 0);
    EXPECT_EQ(requests([&] { graph.SetGridColor(Blue); }), 1);
    EXPECT_EQ(requests([&] { graph.SetGlobalLabel(QString()); }), 0);
    EXPECT_EQ(requests([&] { graph.SetGlobalLabel(QStringLiteral("Title")); }), 1);
    EXPECT_EQ(requests([&] { graph.SetLabelX(QStringLiteral("X")); }), 0);
    EXPECT_EQ(requests([&] { graph.SetLabelX(QStringLiteral("Nвыв")); }), 1);
    EXPECT_EQ(requests([&] { graph.SetLabelY(QStringLiteral("Y")); }), 0);
    EXPECT_EQ(requests([&] { graph.SetLabelY(QStringLiteral("S, дм2")); }), 1);
    // The frame of the panel follows the same rule.
    EXPECT_EQ(requests([&] { graph.SetBorderWidth(10); }), 0);
    EXPECT_EQ(requests([&] { graph.SetBorderWidth(5); }), 1);
    EXPECT_EQ(requests([&] { graph.SetBevelInner(TPanelBevel::None); }), 0);
    EXPECT_EQ(requests([&] { graph.SetBevelInner(TPanelBevel::Lowered); }), 1);
}

TEST(PnGraphProperties, SeriesOperationsRequestARepaintOnlyOnClear)
{
    TPnGraph graph;
    const std::array<long double, 3> xs{1, 2, 3};
    graph.ResetRepaintRequestCount();
    graph.AddSeries(QStringLiteral("a"), xs, xs, Blue, 1, Qt::SolidLine);
    graph.SetPointCount(1, 2);
    EXPECT_EQ(graph.RepaintRequestCount(), 0);
    graph.Clear();
    EXPECT_EQ(graph.RepaintRequestCount(), 1);
    EXPECT_EQ(graph.SeriesCount(), 0);
}

TEST(PnGraphProperties, String20KeepsFortyCharacters)
{
    TPnGraph graph;
    const QString text45 = QStringLiteral("абвгдежзийклмнопрстуфхцчшщъыьэюя0123456789ABC");
    ASSERT_EQ(text45.size(), 45);
    graph.SetLabelX(text45);
    EXPECT_EQ(graph.LabelX(), text45.left(40));
    graph.SetLabelY(text45);
    EXPECT_EQ(graph.LabelY(), text45.left(40));
    // Writing the same long text again changes nothing once cut.
    graph.ResetRepaintRequestCount();
    graph.SetLabelX(text45);
    EXPECT_EQ(graph.RepaintRequestCount(), 0);
    const std::array<long double, 1> one{1};
    graph.AddSeries(text45, one, one, Blue, 1, Qt::SolidLine);
    EXPECT_EQ(graph.Series(1).Name, text45.left(40));
    // The title is a text of any length.
    graph.SetGlobalLabel(text45 + text45);
    EXPECT_EQ(graph.GlobalLabel().size(), 90);
}

TEST(PnGraphSeries, AddSeriesRefersToTheCallersValues)
{
    TPnGraph graph;
    std::array<long double, 10> xs{};
    std::array<long double, 4> ys{};
    ASSERT_TRUE(graph.AddSeries(QStringLiteral("s"), xs, ys, Blue, 2, Qt::DashLine));
    const TSeriesEntry& entry = graph.Series(1);
    EXPECT_EQ(entry.XValues, xs.data());
    EXPECT_EQ(entry.YValues, ys.data());
    EXPECT_EQ(entry.PointCount, 10); // the number of X values; the Y length is not used
    EXPECT_EQ(entry.PenColor, Blue);
    EXPECT_EQ(entry.PenWidth, 2);
    EXPECT_EQ(entry.PenStyle, Qt::DashLine);
    graph.SetPointCount(1, 3);
    EXPECT_EQ(graph.Series(1).PointCount, 3);
    graph.SetPointCount(2, 5); // no such series: ignored
    graph.SetPointCount(0, 5);
    EXPECT_EQ(graph.SeriesCount(), 1);
}

// ---- Geometry and mapping.

TEST(PnGraphGeometry, PlotAreaAndAxesOfTheInitialSettings)
{
    auto graph = IcGraphFrame();
    const TPlotGeometry g = graph->Geometry();
    EXPECT_EQ(g.b, 12);
    EXPECT_EQ(g.L, L);
    EXPECT_EQ(g.R, R);
    EXPECT_EQ(g.T, T);
    EXPECT_EQ(g.B, B);
    EXPECT_EQ(g.X0, L); // the axes cross at the bottom-left corner
    EXPECT_EQ(g.Y0, B);
}

TEST(PnGraphGeometry, MapRoundsHalvesToEven)
{
    auto graph = IcGraphFrame();
    // 284 - 2*30 - 2*12 = 200 pixels for 400 units: sx = 0.5 exactly; likewise sy.
    graph->resize(284, 184);
    graph->SetMaxX(400);
    graph->SetMaxY(200);
    const TPlotGeometry g = graph->Geometry();
    ASSERT_EQ(g.sx, 0.5L);
    ASSERT_EQ(g.sy, 0.5L);
    EXPECT_EQ(g.MapX(1), g.L + 0);  // 0.5 -> 0
    EXPECT_EQ(g.MapX(3), g.L + 2);  // 1.5 -> 2
    EXPECT_EQ(g.MapX(5), g.L + 2);  // 2.5 -> 2
    EXPECT_EQ(g.MapX(7), g.L + 4);  // 3.5 -> 4
    EXPECT_EQ(g.MapX(-3), g.L - 2); // -1.5 -> -2
    EXPECT_EQ(g.MapX(2.2L), g.L + 1);
    EXPECT_EQ(g.MapY(1), g.B - 0);
    EXPECT_EQ(g.MapY(3), g.B - 2);
    EXPECT_EQ(g.MapY(5), g.B - 2);
}

TEST(PnGraphGeometry, AxesClampToTheEdgeNearestToZero)
{
    auto graph = IcGraphFrame();
    graph->SetMinX(-10);
    graph->SetMaxX(20); // sx = 7.2: MapX(0) = 72 + 42
    graph->SetMinY(-10);
    graph->SetMaxY(40); // sy = 2.32: MapY(0) = 158 - 23
    EXPECT_EQ(graph->Geometry().X0, 114);
    EXPECT_EQ(graph->Geometry().Y0, 135);
    graph->SetMinX(-30);
    graph->SetMaxX(-10);
    graph->SetMinY(10);
    graph->SetMaxY(60);
    EXPECT_EQ(graph->Geometry().X0, R);
    EXPECT_EQ(graph->Geometry().Y0, B);
    graph->SetMinY(-60);
    graph->SetMaxY(-10);
    EXPECT_EQ(graph->Geometry().Y0, T);
}

// ---- Paint.

TEST(PnGraphPaint, InitialSettingsTicksAndLabels)
{
    auto graph = IcGraphFrame();
    const std::vector<long double> xTicks{0, 5, 10, 15, 20, 25};
    const std::vector<long double> yTicks{10, 20, 30, 40};
    EXPECT_EQ(graph->XTickValues(), xTicks);
    EXPECT_EQ(graph->YTickValues(), yTicks);
    const std::vector<QString> xLabels{"0", "5", "10", "15", "20", "25"};
    const std::vector<QString> yLabels{"10", "20", "30", "40"};
    EXPECT_EQ(Labels(graph->XTickValues(), graph->PrecisionX()), xLabels);
    EXPECT_EQ(Labels(graph->YTickValues(), graph->PrecisionY()), yLabels);

    const QImage image = Render(*graph);
    // X ticks at N(x * 7.2) + 42, from Y0 - 3 to Y0 + 3 with the end left out.
    // (The tick 0 stands on the Y axis, column 42.)
    for (const int e : {78, 114, 150, 186, 222}) {
        EXPECT_EQ(RowsOf(image, e, 150, 160, Red), (std::vector<int>{155, 156, 157, 158, 159, 160}))
            << "X tick at column " << e;
    }
    // None at 30 (column 258 = R): only the axis row and the arrowhead's start.
    EXPECT_EQ(RowsOf(image, 258, 150, 160, Red), (std::vector<int>{155, 158}));
    // Y ticks at 158 - N(y * 2.32), from X0 - 3 to X0 + 3 with the end left out.
    for (const int g : {135, 112, 88, 65}) {
        for (int x = 39; x <= 44; ++x)
            EXPECT_TRUE(Is(image, x, g, Red)) << "Y tick at row " << g << ", column " << x;
        EXPECT_FALSE(Is(image, 45, g, Red)) << "row " << g;
    }
    // None at 50 (row 42 = T), where only the start of the arrowhead stands.
    EXPECT_TRUE(Is(image, 39, T, Red));
    EXPECT_FALSE(Is(image, 41, T, Red));
    EXPECT_FALSE(Is(image, 43, T, Red));
    EXPECT_FALSE(Is(image, 44, T, Red));
    // The Y ticks of the column just right of the axis: 4 ticks, nothing else
    // between the arrowhead and the X axis.
    EXPECT_EQ(RowsOf(image, 44, 43, 157, Red), (std::vector<int>{65, 88, 112, 135}));
}

TEST(PnGraphPaint, AxesWithArrowheadsCrossAtTheBottomLeftCorner)
{
    auto graph = IcGraphFrame();
    const QImage image = Render(*graph);
    // X axis from L - 5 to R + 5, the end left out.
    EXPECT_TRUE(Is(image, L - 5, B, Red));
    EXPECT_TRUE(Is(image, R + 4, B, Red));
    EXPECT_TRUE(Is(image, 150, B, Red));
    // Y axis from T - 5 down, to B + 2 where the opaque box of the label 0 at
    // (X0, Y0 + 3) covers it.
    EXPECT_FALSE(Is(image, L, T - 6, Red));
    EXPECT_TRUE(Is(image, L, T - 5, Red));
    EXPECT_TRUE(Is(image, L, B + 2, Red));
    EXPECT_TRUE(Is(image, L, 100, Red));
    // Arrowheads: from (R, Y0 - 3) to (R + 5, Y0) to (R, Y0 + 3), and
    // from (X0 - 3, T) to (X0, T - 5) to (X0 + 3, T).
    EXPECT_TRUE(Is(image, R, B - 3, Red));
    EXPECT_TRUE(Is(image, R + 5, B, Red));
    EXPECT_FALSE(Is(image, R, B + 3, Red)); // the last point is left out
    EXPECT_TRUE(Is(image, L - 3, T, Red));
    EXPECT_FALSE(Is(image, L + 3, T, Red));
    // Nothing red inside the plot area above the X ticks and right of the Y ticks.
    EXPECT_EQ(Count(image, Red, QRect(L + 3, T + 1, R - L - 4, B - T - 5)), 0);
}

TEST(PnGraphPaint, MinXAndMinYMoveTheAxesToTheEdges)
{
    auto graph = IcGraphFrame();
    // The ranges of the worked example, computed as RefreshChart does.
    graph->SetMaxX(30);
    graph->SetStepX(2);
    graph->SetPrecisionY(1);
    graph->SetDrawGrid(true);
    graph->SetMinX(6);
    graph->SetMaxX(16);
    graph->SetStepY(0.1L);
    graph->SetMinY(5 * 0.1L - 0.1L);
    graph->SetMaxY(11 * 0.1L + 0.1L);
    EXPECT_EQ(graph->Geometry().X0, L);
    EXPECT_EQ(graph->Geometry().Y0, B);
    EXPECT_EQ(Labels(graph->XTickValues(), 0), (std::vector<QString>{"6", "8", "10", "12", "14"}));
    EXPECT_EQ(Labels(graph->YTickValues(), 1),
              (std::vector<QString>{"0.5", "0.6", "0.7", "0.8", "0.9", "1.0", "1.1"}));

    const QImage image = Render(*graph);
    // The tick 6 falls on the Y axis: no grid line there, so the axis stays red
    // from its arrow tip to its end, while the tick and the label 6 remain.
    EXPECT_EQ(RowsOf(image, L, T - 5, B + 2, Red).size(), static_cast<std::size_t>(B + 2 - (T - 5) + 1));
    EXPECT_LT(Count(image, White, QRect(L, B + 3, 8, 12)), 8 * 12); // the label "6"
    // The other X ticks have their grid lines: 8 at N(2 * 21.6) + 42 = 85.
    for (const int e : {85, 128, 172, 215})
        EXPECT_TRUE(Is(image, e, 100, Gray)) << "grid column " << e;
    // Seven Y grid lines, none on the X axis, which stays red along the bottom.
    EXPECT_EQ(RowsOf(image, 100, T, B - 1, Gray).size(), 7u);
    EXPECT_TRUE(Is(image, 100, B, Red));
    EXPECT_EQ(RowsOf(image, L + 2, T + 1, B - 1, Red).size(), 7u); // the Y ticks
}

TEST(PnGraphPaint, TickOnTheXAxisGetsNoGridLine)
{
    auto graph = IcGraphFrame();
    graph->SetDrawGrid(true);
    graph->SetMinY(-10);
    graph->SetMaxY(40); // Y0 = 135; the ticks 0, 10, 20, 30
    EXPECT_EQ(graph->YTickValues(), (std::vector<long double>{0, 10, 20, 30}));
    const QImage image = Render(*graph);
    EXPECT_TRUE(Is(image, 100, 135, Red));  // the axis, not a grid line over it
    EXPECT_TRUE(Is(image, 100, 112, Gray)); // the tick 10: 135 - N(23.2)
    for (int x = 39; x <= 44; ++x)
        EXPECT_TRUE(Is(image, x, 135, Red)); // the tick 0 keeps its mark
}

TEST(PnGraphPaint, TitleStandsInTheTopMargin)
{
    auto graph = IcGraphFrame();
    const QRect topMargin(13, 13, 270, 23); // above the tip of the Y axis (row 37)
    EXPECT_EQ(Count(Render(*graph), White, topMargin), topMargin.width() * topMargin.height());
    graph->SetGlobalLabel(QStringLiteral("Площадь платы"));
    EXPECT_LT(Count(Render(*graph), White, topMargin), topMargin.width() * topMargin.height());
}

TEST(PnGraphPaint, EveryTextStandsAtItsPlace)
{
    auto graph = IcGraphFrame();
    graph->resize(400, 260); // L = T = 42, R = 358, B = 218
    graph->SetAxeColor(Green); // the lines in colours that text never has
    graph->SetGlobalLabel(QStringLiteral("Площадь платы"));
    graph->SetLabelX(QStringLiteral("Nвыв"));
    graph->SetLabelY(QStringLiteral("S, дм2"));
    const std::array<long double, 1> x{5};
    const std::array<long double, 1> y{20};
    graph->AddSeries(QStringLiteral("2102, гориз."), x, y, Blue, 1, Qt::SolidLine);
    graph->AddSeries(QStringLiteral("4105, верт."), x, y, Blue, 1, Qt::DashLine);
    const QImage image = Render(*graph);

    const TPlotGeometry g = graph->Geometry();
    const QFontMetrics metrics(graph->font(), &image);
    const int h = metrics.height();
    const auto box = [&](long double left, long double top, const QString& text) {
        return QRect(static_cast<int>(left), static_cast<int>(top), metrics.horizontalAdvance(text), h);
    };
    std::vector<QRect> boxes;
    const int titleWidth = metrics.horizontalAdvance(graph->GlobalLabel());
    boxes.push_back(box((g.W - titleWidth) / 2 + g.b, (g.GB - h) / 2 + g.b, graph->GlobalLabel()));
    for (const long double v : graph->XTickValues())
        boxes.push_back(box(g.MapX(v), g.Y0 + 3, TPnGraph::TickLabel(v, 0)));
    for (const long double v : graph->YTickValues()) {
        const QString s = TPnGraph::TickLabel(v, 0);
        boxes.push_back(box(g.X0 - 3 - metrics.horizontalAdvance(s), g.MapY(v), s));
    }
    boxes.push_back(box(g.R + 5 - metrics.horizontalAdvance(graph->LabelX()), g.Y0 + 3, graph->LabelX()));
    boxes.push_back(box(g.X0 + 3, g.T - 5, graph->LabelY()));
    const int w = std::max(metrics.horizontalAdvance(graph->Series(1).Name),
                           metrics.horizontalAdvance(graph->Series(2).Name));
    boxes.push_back(box(g.R - w, g.T, graph->Series(1).Name));
    boxes.push_back(box(g.R - w, g.T + h, graph->Series(2).Name));

    // Ink: whatever is neither the background nor a line. A glyph may reach one
    // pixel beyond its advance.
    const QRect fill(12, 12, 400 - 12 - 2 - 12, 260 - 12 - 2 - 12);
    int strays = 0;
    std::vector<int> inkOf(boxes.size(), 0);
    for (int py = fill.top(); py <= fill.bottom(); ++py) {
        for (int px = fill.left(); px <= fill.right(); ++px) {
            const QRgb c = image.pixel(px, py);
            if (c == White.rgb() || c == Green.rgb() || c == Blue.rgb())
                continue;
            bool placed = false;
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                if (boxes[i].adjusted(-1, 0, 1, 0).contains(px, py)) {
                    ++inkOf[i];
                    placed = true;
                }
            }
            strays += placed ? 0 : 1;
        }
    }
    EXPECT_EQ(strays, 0);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        EXPECT_GT(inkOf[i], 10) << "text " << i << " at (" << boxes[i].x() << ", " << boxes[i].y() << ")";
    // The legend rows: from R - w - 40 to R - w - 11 at half the height of a name.
    EXPECT_EQ(Count(image, Blue, QRect(g.R - w - 40, g.T + h / 2, 30, 1)), 30);
    EXPECT_TRUE(Is(image, g.R - w - 41, g.T + h / 2, White));
    EXPECT_TRUE(Is(image, g.R - w - 10, g.T + h / 2, White));
    EXPECT_TRUE(Is(image, g.R - w - 40, g.T + h + h / 2, Blue)); // the dashed row starts with a dash
    EXPECT_EQ(Count(image, Blue), 30 + Count(image, Blue, QRect(g.R - w - 40, g.T + h + h / 2, 30, 1)));
}

TEST(PnGraphPaint, NoLegendWhenSeriesOneHasNoName)
{
    auto graph = IcGraphFrame();
    graph->SetDrawGrid(true);
    const std::array<long double, 1> x{5};
    const std::array<long double, 1> y{20};
    graph->AddSeries(QString(), x, y, Blue, 1, Qt::SolidLine);
    graph->AddSeries(QStringLiteral("a long name of series 2"), x, y, Red, 1, Qt::SolidLine);
    const QImage image = Render(*graph);
    EXPECT_EQ(Count(image, Blue), 0);
    EXPECT_EQ(Count(image, Red, QRect(L + 3, T + 1, R - L - 4, B - T - 5)), 0);
    EXPECT_TRUE(Is(image, 222, T + 3, Gray)); // the grid line of 25 is not covered
}

TEST(PnGraphPaint, OnePointSeriesDrawsOnlyItsLegendRow)
{
    auto graph = IcGraphFrame();
    graph->SetDrawGrid(true);
    const std::array<long double, 1> x{5};
    const std::array<long double, 1> y{20};
    graph->AddSeries(QStringLiteral("A"), x, y, Blue, 1, Qt::SolidLine);
    const QImage image = Render(*graph);
    // The legend row: a line from (R - w - 40, m) to (R - w - 10, m), the end left
    // out: 30 blue pixels in one row near the top of the plot area, nothing else.
    ASSERT_EQ(Count(image, Blue), 30);
    int row = -1;
    int first = -1;
    for (int yy = 0; yy < image.height() && row < 0; ++yy)
        for (int xx = 0; xx < image.width(); ++xx)
            if (Is(image, xx, yy, Blue)) {
                row = yy;
                first = xx;
                break;
            }
    EXPECT_EQ(Count(image, Blue, QRect(first, row, 30, 1)), 30);
    EXPECT_GT(row, T);
    EXPECT_LT(row, T + 30);
    EXPECT_LT(first + 30, R - 10);
    // The legend box covers the grid behind it (the grid line of 25 at column 222).
    EXPECT_TRUE(Is(image, 222, T + 3, White));
}

// A series ending in the top right corner of the plot area runs into the
// legend over the plot; beside the plot, the legend has room of its own right
// of the X axis's arrowhead, and the plot area narrows by that room.
TEST(PnGraphPaint, LegendBesideThePlotStandsInItsOwnRoom)
{
    auto graph = IcGraphFrame();
    const std::array<long double, 2> x{0, 30};
    const std::array<long double, 2> y{0, 50};
    graph->AddSeries(QStringLiteral("2103, гориз."), x, y, Blue, 1, Qt::SolidLine);
    const QFontMetrics metrics = graph->fontMetrics();
    const int w = metrics.horizontalAdvance(graph->Series(1).Name);

    const TPlotGeometry over = graph->Geometry();
    EXPECT_EQ(over.R, R);
    EXPECT_EQ(over.LegendLeft, R - w - 60);
    EXPECT_EQ(over.LegendRight, R);
    EXPECT_EQ(over.LegendTop, T);
    EXPECT_EQ(over.LegendBottom, T + 10 + metrics.height());
    EXPECT_GT(over.MapX(30), over.LegendLeft) << "the corner point lies under the legend";

    graph->SetLegendPlace(TLegendPlace::BesidePlot);
    const TPlotGeometry beside = graph->Geometry();
    EXPECT_EQ(beside.LegendRight, 300 - 12 - 10);
    EXPECT_EQ(beside.LegendLeft, beside.LegendRight - w - 60);
    EXPECT_EQ(beside.R, beside.LegendLeft - 15);
    EXPECT_EQ(beside.LegendTop, T);
    EXPECT_EQ(beside.sx, static_cast<long double>(beside.R - L) / 30);
    EXPECT_EQ(beside.MapX(30), beside.R);

    // Drawn where the geometry says: the sample line right of the plot area.
    const QImage image = Render(*graph);
    const int sampleRow = T + metrics.height() / 2;
    EXPECT_EQ(Count(image, Blue, QRect(static_cast<int>(beside.LegendLeft) + 20, sampleRow, 30, 1)), 30);
    EXPECT_TRUE(Is(image, static_cast<int>(beside.LegendLeft) + 10, T + 1, White));

    // Another graph copies the place with the chart.
    TPnGraph copy;
    copy.CopyChartFrom(*graph);
    EXPECT_EQ(copy.LegendPlace(), TLegendPlace::BesidePlot);
}

TEST(PnGraphPaint, PointAboveMaxYIsDrawnInTheTopMargin)
{
    auto graph = IcGraphFrame();
    const std::array<long double, 2> x{5, 5};
    const std::array<long double, 2> y{40, 60}; // MapY: 65 and 158 - N(139.2) = 19
    graph->AddSeries(QString(), x, y, Blue, 1, Qt::SolidLine);
    const QImage image = Render(*graph);
    EXPECT_TRUE(Is(image, 78, 65, Blue));
    EXPECT_TRUE(Is(image, 78, 25, Blue)); // the top margin: rows 12..41
    EXPECT_TRUE(Is(image, 78, 20, Blue));
    EXPECT_FALSE(Is(image, 78, 19, Blue)); // "line to" leaves out its end point
}

TEST(PnGraphPaint, LineToLeavesOutItsEndPoint)
{
    auto graph = IcGraphFrame();
    const std::array<long double, 2> x{5, 20}; // columns 78 and 186
    const std::array<long double, 2> y{20, 20}; // row 112
    graph->AddSeries(QString(), x, y, Blue, 1, Qt::SolidLine);
    const QImage image = Render(*graph);
    EXPECT_TRUE(Is(image, 78, 112, Blue));
    EXPECT_TRUE(Is(image, 185, 112, Blue));
    EXPECT_FALSE(Is(image, 186, 112, Blue));
    EXPECT_EQ(Count(image, Blue), 186 - 78);
}

TEST(PnGraphPaint, DashedSeriesLeavesGapsAndLaterSeriesDrawOverEarlier)
{
    auto graph = IcGraphFrame();
    const std::array<long double, 2> x{5, 20};
    const std::array<long double, 2> y{20, 20};
    const std::array<long double, 2> y2{30, 30}; // row 88
    graph->AddSeries(QString(), x, y, Blue, 1, Qt::SolidLine);
    graph->AddSeries(QString(), x, y, Red, 1, Qt::SolidLine);
    graph->AddSeries(QString(), x, y2, Blue, 1, Qt::DashLine);
    const QImage image = Render(*graph);
    EXPECT_EQ(Count(image, Red, QRect(78, 112, 108, 1)), 108);
    const int dashed = Count(image, Blue, QRect(78, 88, 108, 1));
    EXPECT_GT(dashed, 30);
    EXPECT_LT(dashed, 108);
}

TEST(PnGraphPaint, SeriesValuesAreReadAtEveryPaint)
{
    auto graph = IcGraphFrame();
    std::array<long double, 10> x{5, 20, 25, 25, 25, 25, 25, 25, 25, 25};
    std::array<long double, 10> y{20, 20, 40, 40, 40, 40, 40, 40, 40, 40};
    graph->AddSeries(QString(), x, y, Blue, 1, Qt::SolidLine);
    graph->SetPointCount(1, 2); // only the first two points
    EXPECT_EQ(Count(Render(*graph), Blue), 186 - 78);
    y[0] = 30;
    y[1] = 30; // moved to row 88 without telling the control
    const QImage image = Render(*graph);
    EXPECT_EQ(Count(image, Blue, QRect(78, 88, 108, 1)), 108);
    EXPECT_EQ(Count(image, Blue, QRect(78, 112, 108, 1)), 0);
}

TEST(PnGraphPaint, DisabledOrHiddenControlDrawsNothing)
{
    TPnGraph graph;
    EXPECT_GT(Count(Render(graph), White), 0); // never shown, yet visible by design
    graph.setEnabled(false);
    EXPECT_EQ(Count(Render(graph), QColor(Untouched)), 300 * 200);
    graph.setEnabled(true);
    graph.setVisible(false);
    EXPECT_EQ(Count(Render(graph), QColor(Untouched)), 300 * 200);
}

TEST(PnGraphPaint, PaintEventDrawsThroughPaint)
{
    auto graph = IcGraphFrame();
    const std::array<long double, 3> x{0, 10, 25};
    const std::array<long double, 3> y{5, 45, 20};
    graph->AddSeries(QStringLiteral("s"), x, y, Blue, 1, Qt::SolidLine);
    graph->SetGlobalLabel(QStringLiteral("T"));
    const QImage expected = Render(*graph);
    const QImage grabbed = graph->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(grabbed, expected);
}

// A finer raster: a device pixel ratio of two, or paper, reached through a
// painter scaled by two.
TEST(PnGraphPaint, DevicePixelRatioTwoOrAScaledPainterKeepsEveryLineInItsPixels)
{
    auto graph = IcGraphFrame();
    graph->SetDrawGrid(true);
    graph->SetGridColor(Green); // a colour no antialiased text pixel can have
    // A solid line over the grid line of the tick 30 and a dashed one, both level.
    const std::array<long double, 2> x{5, 20};
    const std::array<long double, 2> y{30, 30};
    const std::array<long double, 2> y2{15, 15};
    graph->AddSeries(QString(), x, y, Blue, 1, Qt::SolidLine);
    graph->AddSeries(QString(), x, y2, Blue, 1, Qt::DashLine);
    const QImage single = Render(*graph);
    for (const bool scaledPainter : {false, true}) {
        SCOPED_TRACE(scaledPainter ? "scaled painter" : "device pixel ratio 2");
        QImage twice(graph->size() * 2, QImage::Format_RGB32);
        if (!scaledPainter)
            twice.setDevicePixelRatio(2);
        twice.fill(Untouched);
        {
            QPainter painter(&twice);
            if (scaledPainter)
                painter.scale(2, 2);
            graph->Paint(painter);
        }
        const auto inBlock = [&](int lx, int ly, const QColor& color) {
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    if (twice.pixel(2 * lx + dx, 2 * ly + dy) == color.rgb())
                        return true;
            return false;
        };
        // The axes, ticks, grid and series; the slanted arrowheads may step
        // differently on the finer raster, and the labels around the plot area
        // are text.
        const QRect arrowX(R, B - 3, 6, 7);
        const QRect arrowY(L - 3, T - 5, 7, 6);
        int lines = 0;
        for (int ly = T - 5; ly <= B + 2; ++ly) {
            for (int lx = L - 5; lx <= R + 5; ++lx) {
                if (arrowX.contains(lx, ly) || arrowY.contains(lx, ly))
                    continue;
                for (const QColor& color : {Red, Green, Blue}) {
                    const bool drawn = Is(single, lx, ly, color);
                    lines += drawn ? 1 : 0;
                    EXPECT_EQ(inBlock(lx, ly, color), drawn) << "pixel (" << lx << ", " << ly << ")";
                }
            }
        }
        EXPECT_GT(lines, 1000);
    }
}

// ---- Label texts.

struct LabelCase {
    long double value;
    int decimals;
    const char* text;
};

class PnGraphLabelText : public ::testing::TestWithParam<LabelCase> {};

TEST_P(PnGraphLabelText, Writes)
{
    EXPECT_EQ(TPnGraph::LabelText(GetParam().value, GetParam().decimals).toStdString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PnGraphLabelText,
    ::testing::Values(LabelCase{0, 0, "0"}, LabelCase{25, 0, "25"}, LabelCase{1, 1, "1.0"},
                      LabelCase{0, 1, "0.0"}, LabelCase{0.1L + 0.1L + 0.1L, 1, "0.3"},
                      LabelCase{5 * 0.1L - 0.1L + 0.1L, 1, "0.5"}, LabelCase{2.5L, 0, "3"},
                      LabelCase{-2.5L, 0, "-3"}, LabelCase{0.25L, 1, "0.3"}, LabelCase{-0.25L, 1, "-0.3"},
                      LabelCase{0.05L, 1, "0.1"}, LabelCase{-0.04L, 1, "0.0"}, LabelCase{-7, 2, "-7.00"},
                      LabelCase{0.999L, 2, "1.00"}, LabelCase{1234.5678L, 2, "1234.57"},
                      LabelCase{123456789, 12, "123456789.000000000000"},
                      LabelCase{1234567890.5L, 1, "1234567891.0"}, LabelCase{1234567890, 0, "1234567890"},
                      LabelCase{9999999999.6L, 0, "1E10"}, LabelCase{12345678901.0L, 0, "1.23456789E10"},
                      LabelCase{-12345678901.0L, 2, "-1.23456789E10"}, LabelCase{1e20L, 0, "1E20"},
                      LabelCase{0.000123456789012L, 15, "0.000123456789000"}, LabelCase{1e-20L, 2, "0.00"},
                      LabelCase{3.7L, -1, "4"}));

TEST(PnGraphLabels, TickLabelKeepsTwentyCharacters)
{
    EXPECT_EQ(TPnGraph::TickLabel(123456789, 12), QStringLiteral("123456789.0000000000"));
    EXPECT_EQ(TPnGraph::TickLabel(123456789, 12).size(), 20);
    EXPECT_EQ(TPnGraph::TickLabel(1.5L, 1), QStringLiteral("1.5"));
}

TEST(PnGraphLabels, PrecisionYOneKeepsTheTrailingZero)
{
    auto graph = IcGraphFrame();
    graph->SetMaxY(1.5L);
    graph->SetStepY(0.5L);
    graph->SetPrecisionY(1);
    EXPECT_EQ(Labels(graph->YTickValues(), graph->PrecisionY()), (std::vector<QString>{"0.5", "1.0"}));
    // PrecisionX 0: no separator.
    for (const QString& label : Labels(graph->XTickValues(), graph->PrecisionX()))
        EXPECT_FALSE(label.contains(QLatin1Char('.'))) << label.toStdString();
}

// ---- Callers that break the limits of the control: bounded, and what can be drawn is.

namespace {

// Each of these paints must end; then what it drew is checked. (How long a paint
// takes is measured by the benchmarks, not here.)
const long double Inf = std::numeric_limits<long double>::infinity();
const long double NaN = std::numeric_limits<long double>::quiet_NaN();

} // namespace

TEST(PnGraphLimits, StepsThatAreNotPositiveSkipTheTicks)
{
    for (const long double step : {0.0L, -5.0L, 1e-30L, NaN, Inf}) {
        auto graph = IcGraphFrame();
        graph->SetStepX(step);
        graph->SetStepY(step);
        EXPECT_TRUE(graph->XTickValues().empty()) << static_cast<double>(step);
        EXPECT_TRUE(graph->YTickValues().empty());
        const QImage image = Render(*graph);
        EXPECT_TRUE(Is(image, 150, B, Red)); // the axes are there
        EXPECT_TRUE(Is(image, L, 100, Red));
        EXPECT_EQ(RowsOf(image, 78, 150, 157, Red).size(), 0u); // no tick 5
    }
}

TEST(PnGraphLimits, ATenThousandStepsStillGetTicks)
{
    auto graph = IcGraphFrame();
    graph->SetStepX(30.0L / 10000);
    // 10000 steps of 0.003; the rounding of the sum may leave room for one more.
    EXPECT_GE(graph->XTickValues().size(), 10000u);
    EXPECT_LE(graph->XTickValues().size(), 10001u);
    EXPECT_FALSE(Render(*graph).isNull());
}

TEST(PnGraphLimits, EmptyOrInfiniteRangeSkipsTheMappingAlongIt)
{
    auto graph = IcGraphFrame();
    const std::array<long double, 2> x{5, 20};
    const std::array<long double, 2> y{20, 20};
    graph->AddSeries(QStringLiteral("s"), x, y, Blue, 1, Qt::SolidLine);
    graph->SetMaxX(0); // MaxX == MinX
    EXPECT_FALSE(graph->Geometry().XMapped);
    EXPECT_TRUE(graph->XTickValues().empty());
    EXPECT_EQ(graph->YTickValues().size(), 4u);
    QImage image = Render(*graph);
    EXPECT_TRUE(Is(image, L, 100, Red)); // the Y axis along the left edge
    EXPECT_EQ(Count(image, Blue), 30);   // the legend row; no polyline
    graph->SetMaxX(Inf);
    EXPECT_FALSE(graph->Geometry().XMapped);
    graph->SetMaxX(30);
    graph->SetMinY(NaN);
    EXPECT_FALSE(graph->Geometry().YMapped);
    image = Render(*graph);
    EXPECT_TRUE(Is(image, 150, B, Red)); // the X axis along the bottom edge
}

TEST(PnGraphLimits, ReversedRangeDrawsNoTicks)
{
    auto graph = IcGraphFrame();
    graph->SetMinX(30);
    graph->SetMaxX(0);
    graph->SetMinY(50);
    graph->SetMaxY(0);
    EXPECT_TRUE(graph->XTickValues().empty());
    EXPECT_TRUE(graph->YTickValues().empty());
    EXPECT_FALSE(Render(*graph).isNull());
}

TEST(PnGraphLimits, MoreThanTenSeriesAreIgnored)
{
    TPnGraph graph;
    const std::array<long double, 2> v{1, 2};
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(graph.AddSeries(QString::number(i), v, v, Blue, 1, Qt::SolidLine));
    EXPECT_FALSE(graph.AddSeries(QStringLiteral("11"), v, v, Red, 1, Qt::SolidLine));
    EXPECT_EQ(graph.SeriesCount(), 10);
    EXPECT_EQ(graph.Series(10).Name, QStringLiteral("9"));
    EXPECT_FALSE(Render(graph).isNull());
}

TEST(PnGraphLimits, PointCountBeyondTheArraysDrawsWhatTheyHold)
{
    auto graph = IcGraphFrame();
    const std::array<long double, 2> x{5, 20};
    const std::array<long double, 3> y{20, 20, 40};
    graph->AddSeries(QString(), x, y, Blue, 1, Qt::SolidLine);
    graph->SetPointCount(1, 1000000);
    EXPECT_EQ(graph->Series(1).PointCount, 1000000); // kept as written
    QImage image = Render(*graph);
    EXPECT_EQ(Count(image, Blue), 186 - 78); // two points: the X array holds two
    graph->SetPointCount(1, -5);
    image = Render(*graph);
    EXPECT_EQ(Count(image, Blue), 0);
    graph->Clear();
    graph->AddSeries(QString(), std::span<const long double>(), y, Blue, 1, Qt::SolidLine);
    EXPECT_EQ(graph->Series(1).PointCount, 0);
    EXPECT_FALSE(Render(*graph).isNull());
}

TEST(PnGraphLimits, ValuesFarOutsideTheRangesKeepTheirDirection)
{
    auto graph = IcGraphFrame();
    // From (5, 20) toward a point 1e300 to the right on the same row.
    const std::array<long double, 4> x{5, 1e300L, NaN, 10};
    const std::array<long double, 4> y{20, 20, 20, Inf};
    graph->AddSeries(QString(), x, y, Blue, 1, Qt::SolidLine);
    QImage image = Render(*graph);
    EXPECT_EQ(Count(image, Blue, QRect(78, 112, 300 - 78, 1)), 300 - 78);
    EXPECT_EQ(Count(image, Blue), 300 - 78);
    // A steep line to a far point stays on its mathematical course.
    graph->Clear();
    const std::array<long double, 2> x2{0, 1e12L};
    const std::array<long double, 2> y2{0, 1e12L * 7.2L / 2.32L}; // 45 degrees on screen
    graph->AddSeries(QString(), x2, y2, Blue, 1, Qt::SolidLine);
    image = Render(*graph);
    EXPECT_TRUE(Is(image, L + 50, B - 50, Blue));
    EXPECT_TRUE(Is(image, L + 100, B - 100, Blue));
}

TEST(PnGraphLimits, AbsurdSizesAndWidthsDoNotHang)
{
    const auto check = [](auto&& setUp) {
        auto graph = IcGraphFrame();
        const std::array<long double, 3> x{0, 10, 25};
        const std::array<long double, 3> y{5, 45, 20};
        graph->AddSeries(QStringLiteral("s"), x, y, Blue, 1, Qt::DashLine);
        setUp(*graph);
        EXPECT_FALSE(Render(*graph).isNull());
    };
    check([](TPnGraph& g) { g.SetGraphBorder(INT_MAX); });
    check([](TPnGraph& g) { g.SetGraphBorder(INT_MIN); });
    check([](TPnGraph& g) { g.SetGraphBorder(-500); });
    check([](TPnGraph& g) { g.SetTickSize(INT_MAX); });
    check([](TPnGraph& g) { g.SetTickSize(INT_MIN); });
    check([](TPnGraph& g) { g.SetAxeWidth(INT_MAX); });
    check([](TPnGraph& g) { g.SetAxeWidth(-3); });
    check([](TPnGraph& g) { g.SetBevelWidth(INT_MAX); });
    check([](TPnGraph& g) { g.SetBorderWidth(INT_MAX); });
    check([](TPnGraph& g) { g.SetBorderWidth(INT_MIN); });
    check([](TPnGraph& g) { g.SetPrecisionX(INT_MAX); });
    check([](TPnGraph& g) { g.SetPrecisionY(INT_MIN); });
    check([](TPnGraph& g) {
        static const std::array<long double, 2> v{1, 40};
        g.AddSeries(QStringLiteral("wide"), v, v, Green, INT_MAX, Qt::DashLine);
        g.AddSeries(QStringLiteral("none"), v, v, Green, INT_MIN, Qt::DotLine);
    });
    check([](TPnGraph& g) { g.resize(1, 1); });
    check([](TPnGraph& g) { g.resize(20, 20); });
    check([](TPnGraph& g) {
        g.SetMinX(-1e4000L);
        g.SetMaxX(1e4000L);
    });
    check([](TPnGraph& g) {
        g.SetMinY(1e300L);
        g.SetMaxY(1e300L + 1e290L);
        g.SetStepY(1e288L);
    });
}
