// TPnGraph: a line-chart control on a framed panel. It paints a title,
// an X and a Y axis with arrowheads, ticks with labels, an optional grid, the
// names of the axes, a legend and up to ten series drawn as polylines. A series
// refers to the caller's arrays and reads them at every paint: no copies.
//
// Drawing goes through one routine, Paint(QPainter&), which paintEvent calls and
// which a test can call on a QImage of the control's size, and paper through a
// painter scaled to the place of the chart on the page.
#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Panel.h"

class QFontMetrics;
class QPainter;

// The short text type of the control's names: at most 40 characters (despite
// its name, String20 holds 40).
constexpr int String20Capacity = 40;
QString String20(const QString& text);

constexpr int32_t GraphSeriesCapacity = 10;
// A tick label shows at most this many characters.
constexpr int TickLabelLength = 20;

// Where the legend stands: over the top right corner of the plot area, as the
// screen shows it, or beside the plot area in room kept free for it, where no
// line or point of a series can reach it (paper has no window to resize).
enum class TLegendPlace { OverPlot, BesidePlot };

struct TSeriesEntry {
    QString Name;           // String20
    int32_t PointCount = 0; // as set; Paint draws at most what the arrays hold
    QColor PenColor;
    Qt::PenStyle PenStyle = Qt::SolidLine;
    int32_t PenWidth = 1;
    const long double* XValues = nullptr; // the caller's first X value
    const long double* YValues = nullptr; // the caller's first Y value
    // How many values the caller's arrays hold, so that a PointCount beyond
    // them is never read past their end.
    int64_t XCapacity = 0;
    int64_t YCapacity = 0;
};

// The plot area and the value-to-pixel mapping at the control's present size and
// settings, as Paint computes them afresh at every paint.
struct TPlotGeometry {
    int64_t W = 0, H = 0; // the control's width and height
    int64_t b = 0;        // inset of the panel frame
    int64_t GB = 0;       // GraphBorder
    int64_t L = 0, R = 0, T = 0, B = 0;
    long double MinX = 0, MinY = 0;
    long double sx = 0, sy = 0;
    // false when the range of the axis is empty or not finite: the values along it
    // cannot be mapped, and Paint leaves out what needs them.
    bool XMapped = false, YMapped = false;
    long double X0 = 0, Y0 = 0; // axis positions, clamped to the plot area
    // The box the legend fills, its right and bottom edges left out; all 0
    // when no legend is drawn.
    long double LegendLeft = 0, LegendTop = 0, LegendRight = 0, LegendBottom = 0;

    // N((x - MinX) * sx) + L and B - N((y - MinY) * sy), N rounding a half to the
    // even neighbour; integral values, or NaN for a value that cannot be mapped.
    long double MapX(long double x) const;
    long double MapY(long double y) const;
};

class TPnGraph : public TPanel {
    Q_OBJECT

public:
    explicit TPnGraph(QWidget* parent = nullptr);

    // ---- Own properties. A write that changes the value requests a repaint,
    // except the six range values, which always request one.
    QColor BgColor() const { return bgColor_; }
    void SetBgColor(const QColor& value);

    // The six range values: index 1..6 = MinX, MaxX, StepX, MinY, MaxY, StepY.
    // Reading another index gives 0; writing another index does nothing.
    long double Range(int index) const;
    void SetRange(int index, long double value);
    long double MinX() const { return Range(1); }
    void SetMinX(long double value) { SetRange(1, value); }
    long double MaxX() const { return Range(2); }
    void SetMaxX(long double value) { SetRange(2, value); }
    long double StepX() const { return Range(3); }
    void SetStepX(long double value) { SetRange(3, value); }
    long double MinY() const { return Range(4); }
    void SetMinY(long double value) { SetRange(4, value); }
    long double MaxY() const { return Range(5); }
    void SetMaxY(long double value) { SetRange(5, value); }
    long double StepY() const { return Range(6); }
    void SetStepY(long double value) { SetRange(6, value); }

    int32_t GraphBorder() const { return graphBorder_; }
    void SetGraphBorder(int32_t value);
    int32_t TickSize() const { return tickSize_; }
    void SetTickSize(int32_t value);
    int32_t PrecisionX() const { return precisionX_; }
    void SetPrecisionX(int32_t value);
    int32_t PrecisionY() const { return precisionY_; }
    void SetPrecisionY(int32_t value);
    QString LabelX() const { return labelX_; }
    void SetLabelX(const QString& value); // cut to 40 characters
    QString LabelY() const { return labelY_; }
    void SetLabelY(const QString& value); // cut to 40 characters
    int32_t AxeWidth() const { return axeWidth_; }
    void SetAxeWidth(int32_t value);
    QColor AxeColor() const { return axeColor_; }
    void SetAxeColor(const QColor& value);
    bool DrawGrid() const { return drawGrid_; }
    void SetDrawGrid(bool value);
    QColor GridColor() const { return gridColor_; }
    void SetGridColor(const QColor& value);
    QString GlobalLabel() const { return globalLabel_; }
    void SetGlobalLabel(const QString& value);
    TLegendPlace LegendPlace() const { return legendPlace_; }
    void SetLegendPlace(TLegendPlace value);

    // ---- Series table.
    int32_t SeriesCount() const { return seriesCount_; }
    // Entry 1..SeriesCount (another index gives an empty entry).
    const TSeriesEntry& Series(int32_t index) const;
    // Adds a series that refers to the caller's values (which must stay alive while
    // the series is in the table); PointCount := the number of X values. The name
    // is cut to 40 characters. No repaint. With the table full (10 series) the call
    // is ignored and gives false.
    bool AddSeries(const QString& name, std::span<const long double> xValues,
                   std::span<const long double> yValues, const QColor& penColor, int32_t penWidth,
                   Qt::PenStyle penStyle);
    // PointCount of series 1..SeriesCount; another index is ignored. No repaint.
    void SetPointCount(int32_t index, int32_t count);
    // The line style of series 1..SeriesCount; another index is ignored. No repaint.
    void SetPenStyle(int32_t index, Qt::PenStyle style);
    // Empties the table and requests a repaint.
    void Clear();

    // The own properties and the series table of another graph (the series still
    // refer to that graph's arrays); the panel frame, the size and the font stay.
    void CopyChartFrom(const TPnGraph& other);

    // ---- Drawing.
    // At the control's font as the control's own device measures it, and as a
    // painter whose font measures so draws it (paper measures on its own).
    TPlotGeometry Geometry() const;
    TPlotGeometry Geometry(const QFontMetrics& metrics) const;
    // The values at which the next paint puts the X ticks (MinX, MinX + StepX, ...
    // while below MaxX) and the Y ticks (from MinY + StepY while below MaxY). Empty
    // when the axis cannot be mapped, the step is not positive or the range would
    // hold more than 10000 steps.
    std::vector<long double> XTickValues() const;
    std::vector<long double> YTickValues() const;
    // The whole chart, in its drawing order: nothing when the control itself is
    // disabled or hidden; the panel; the background; the title; the axes; the X and
    // Y ticks with grid and labels; the axis names; the legend; the series.
    void Paint(QPainter& painter) override;

    // Label of a tick value with `decimals` decimals: at most 10 significant digits,
    // halves away from zero, exactly `decimals` digits after ".", trailing zeros
    // kept; scientific notation when the integer part needs more than 10 digits.
    static QString LabelText(long double value, int32_t decimals);
    // LabelText cut to its first 20 characters, as the ticks show it.
    static QString TickLabel(long double value, int32_t decimals);

private:
    QColor bgColor_{255, 255, 255};
    std::array<long double, 7> range_{0, 0, 30, 5, 0, 50, 10}; // [1..6]
    int32_t graphBorder_ = 30;
    int32_t tickSize_ = 6;
    int32_t precisionX_ = 0;
    int32_t precisionY_ = 0;
    QString labelX_ = QStringLiteral("X");
    QString labelY_ = QStringLiteral("Y");
    int32_t axeWidth_ = 1;
    QColor axeColor_{255, 0, 0};
    bool drawGrid_ = false;
    QColor gridColor_{128, 128, 128};
    QString globalLabel_;
    TLegendPlace legendPlace_ = TLegendPlace::OverPlot;

    std::array<TSeriesEntry, GraphSeriesCapacity + 1> series_{}; // [1..10]
    int32_t seriesCount_ = 0;
};
