#include "Pngr.h"

#include <QFontMetrics>
#include <QLine>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/Contrast.h"

QString String20(const QString& text)
{
    return text.left(String20Capacity);
}

namespace {

// A caller may break the limits of the control (steps of 0, empty ranges, values far
// outside the ranges). These bounds keep every paint finite:
// - no axis gets ticks when its range holds more than this many steps;
constexpr long double MaxTickCount = 10000;
// - lines are cut where they leave the control by more than this many pixels
//   (nothing out there is visible, and the cut keeps their direction);
constexpr long double ClipMargin = 4096;
// - pens are at most this wide.
constexpr int32_t MaxPenWidth = 10000;

// The integer nearest to v, a half going to the even neighbour (independent of
// the floating-point rounding mode).
long double RoundHalfEven(long double v)
{
    if (!std::isfinite(v))
        return v;
    const long double low = std::floor(v);
    const long double diff = v - low;
    if (diff > 0.5L)
        return low + 1;
    if (diff < 0.5L)
        return low;
    return std::fmod(low, 2.0L) == 0 ? low : low + 1;
}

// Cuts the segment (x0, y0)-(x1, y1) to the rectangle (Liang-Barsky); false when
// nothing of it lies inside.
bool ClipSegment(long double& x0, long double& y0, long double& x1, long double& y1, long double xmin,
                 long double ymin, long double xmax, long double ymax)
{
    const long double dx = x1 - x0;
    const long double dy = y1 - y0;
    if (!std::isfinite(dx) || !std::isfinite(dy))
        return false;
    long double t0 = 0;
    long double t1 = 1;
    const auto edge = [&](long double p, long double q) {
        if (p == 0)
            return q >= 0;
        const long double r = q / p;
        if (p < 0) {
            if (r > t1)
                return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0)
                return false;
            t1 = std::min(t1, r);
        }
        return true;
    };
    if (!edge(-dx, x0 - xmin) || !edge(dx, xmax - x0) || !edge(-dy, y0 - ymin) || !edge(dy, ymax - y0))
        return false;
    const long double sx = x0;
    const long double sy = y0;
    if (t1 < 1) {
        x1 = sx + t1 * dx;
        y1 = sy + t1 * dy;
    }
    if (t0 > 0) {
        x0 = sx + t0 * dx;
        y0 = sy + t0 * dy;
    }
    return true;
}

// The drawing surface of the control over a QPainter: a brush for rectangle fills and
// text boxes, a pen with a current position for "move to" and "line to", and text
// written on an opaque box in the brush colour. Coordinates are long doubles so
// that no value, however far outside the control, overflows on its way here.
//
// "Line to" leaves out its end point for the one-pixel pens. On a raster of one
// device pixel per pixel such a pen is cosmetic: the line is drawn with both ends
// and its end pixel is clipped away. On a finer raster (a device pixel ratio
// other than 1, or paper, through a scaled painter) a cosmetic pen would be a
// hairline whose dashes shrink with the ratio; there the pen is one pixel wide
// in the control's coordinates instead, with flat caps, and runs along the
// pixels it covers on the coarse raster, dashes included, leaving out the end
// pixel.
// Wider pens have round caps and joins, as the platform's wide pens, and cover
// their end points.
class TCanvas {
public:
    TCanvas(QPainter& painter, int64_t width, int64_t height, const QColor& textColor)
        : painter_(painter), width_(static_cast<long double>(width)),
          height_(static_cast<long double>(height)), textColor_(textColor),
          finerRaster_((painter.device() && painter.device()->devicePixelRatioF() != 1.0) ||
                       painter.deviceTransform().isScaling()),
          deviceRect_(-static_cast<int>(ClipMargin) - 1, -static_cast<int>(ClipMargin) - 1,
                      static_cast<int>(std::clamp<int64_t>(width, 0, 1 << 20)) + 2 * static_cast<int>(ClipMargin) + 2,
                      static_cast<int>(std::clamp<int64_t>(height, 0, 1 << 20)) + 2 * static_cast<int>(ClipMargin) + 2)
    {
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setBackgroundMode(Qt::TransparentMode);
    }

    void SetBrush(const QColor& color) { brush_ = color; }

    void SetPen(const QColor& color, int32_t width, Qt::PenStyle style)
    {
        const int32_t w = std::clamp(width, 1, MaxPenWidth);
        pen_ = QPen(color, w, style, Qt::RoundCap, Qt::RoundJoin);
        onePixel_ = w <= 1;
        pen_.setCosmetic(onePixel_ && !finerRaster_);
        if (onePixel_ && finerRaster_)
            pen_.setCapStyle(Qt::FlatCap);
    }

    // Left and top edges included, right and bottom edges excluded.
    void FillRect(long double left, long double top, long double right, long double bottom)
    {
        const auto cx = [&](long double v) { return static_cast<int>(std::clamp(v, -1.0L, width_ + 1)); };
        const auto cy = [&](long double v) { return static_cast<int>(std::clamp(v, -1.0L, height_ + 1)); };
        if (!(right > left) || !(bottom > top)) // also false for NaN
            return;
        const int l = cx(left);
        const int t = cy(top);
        const int r = cx(right);
        const int b = cy(bottom);
        if (r > l && b > t)
            painter_.fillRect(QRect(l, t, r - l, b - t), brush_);
    }

    void MoveTo(long double x, long double y)
    {
        x_ = x;
        y_ = y;
    }

    void LineTo(long double x, long double y)
    {
        long double x0 = x_;
        long double y0 = y_;
        long double x1 = x;
        long double y1 = y;
        MoveTo(x, y);
        if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
            return;
        const long double xmin = -ClipMargin;
        const long double ymin = -ClipMargin;
        const long double xmax = width_ + ClipMargin;
        const long double ymax = height_ + ClipMargin;
        const auto inside = [&](long double px, long double py) {
            return px >= xmin && px <= xmax && py >= ymin && py <= ymax;
        };
        if (!inside(x0, y0) || !inside(x1, y1)) {
            if (!ClipSegment(x0, y0, x1, y1, xmin, ymin, xmax, ymax))
                return;
        }
        const QLineF line(static_cast<double>(x0), static_cast<double>(y0), static_cast<double>(x1),
                          static_cast<double>(y1));
        if (onePixel_ && finerRaster_) {
            // Through the pixel centres, moved back by half a step of the line's
            // longer axis: the flat ends then cover the first pixel and leave out
            // the last.
            const long double steps = std::max(std::fabs(x1 - x0), std::fabs(y1 - y0));
            if (steps == 0)
                return;
            const double dx = static_cast<double>(0.5L - 0.5L * (x1 - x0) / steps);
            const double dy = static_cast<double>(0.5L - 0.5L * (y1 - y0) / steps);
            painter_.setPen(pen_);
            painter_.drawLine(line.translated(dx, dy));
            return;
        }
        if (!onePixel_) {
            painter_.setPen(pen_);
            painter_.drawLine(line);
            return;
        }
        // Qt's flat cap leaves out whichever end comes last in its own drawing
        // direction (downward or rightward), not the end point: draw both ends
        // (square cap) and keep the end pixel out with a clip.
        const QRect endPixel(static_cast<int>(std::floor(x1)), static_cast<int>(std::floor(y1)), 1, 1);
        painter_.save();
        painter_.setClipRegion(QRegion(deviceRect_).subtracted(QRegion(endPixel)), Qt::IntersectClip);
        QPen pen = pen_;
        pen.setCapStyle(Qt::SquareCap);
        painter_.setPen(pen);
        painter_.drawLine(line);
        painter_.restore();
    }

    int TextWidth(const QString& text) const { return painter_.fontMetrics().horizontalAdvance(text); }
    int TextHeight(const QString& /*text*/) const { return painter_.fontMetrics().height(); }

    // Top-left corner at (x, y), on an opaque box of the brush colour.
    void TextOut(long double x, long double y, const QString& text)
    {
        if (text.isEmpty() || !std::isfinite(x) || !std::isfinite(y))
            return;
        const long double far = ClipMargin + std::max(width_, height_);
        if (std::fabs(x) > far || std::fabs(y) > far)
            return;
        const int w = TextWidth(text);
        const int h = TextHeight(text);
        FillRect(x, y, x + w, y + h);
        painter_.setPen(textColor_);
        painter_.drawText(QPointF(static_cast<double>(x),
                                  static_cast<double>(y) + painter_.fontMetrics().ascent()),
                          text);
    }

private:
    QPainter& painter_;
    long double width_;
    long double height_;
    QColor textColor_;
    bool finerRaster_; // more (or fewer) device pixels than pixels
    QRect deviceRect_; // the control and its surroundings up to the clip margin
    QColor brush_{Qt::white};
    QPen pen_;
    bool onePixel_ = true;
    long double x_ = 0;
    long double y_ = 0;
};

// The tick values first, first + step, ... while below max, for an axis from min
// to max. None when the loop would not be sensible: a step that is not positive,
// a value that is not finite, more than MaxTickCount steps in the range.
std::vector<long double> TickValues(long double first, long double min, long double max, long double step)
{
    std::vector<long double> values;
    if (!std::isfinite(min) || !std::isfinite(max) || !std::isfinite(step) || !(step > 0))
        return values;
    const long double count = (max - min) / step;
    if (!std::isfinite(count) || count > MaxTickCount)
        return values;
    for (long double v = first; v < max && values.size() <= static_cast<std::size_t>(MaxTickCount);) {
        values.push_back(v);
        const long double next = v + step;
        if (!(next > v)) // a step lost in the rounding of v
            break;
        v = next;
    }
    return values;
}

// The digits of a value: value = 0.digits x 10^exponent, with 18 significant
// digits (the last rounded to nearest), digits[0] != '0' unless the value is 0.
struct TDecimalDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

TDecimalDigits DecimalDigits(long double value)
{
    TDecimalDigits d;
    d.negative = std::signbit(value);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(value));
    // "d.ddddddddddddddddde+XX"
    const std::string text(buffer);
    const std::size_t e = text.find('e');
    d.digits = text.substr(0, 1) + text.substr(2, e - 2);
    d.exponent = std::stoi(text.substr(e + 1)) + 1;
    if (d.digits.find_first_not_of('0') == std::string::npos) {
        d.digits.clear();
        d.exponent = 0;
    }
    return d;
}

// Keeps the first `count` digits, a first dropped digit of 5 or more rounding up
// in magnitude.
void RoundDigits(TDecimalDigits& d, int count)
{
    if (d.digits.empty() || count >= static_cast<int>(d.digits.size()))
        return;
    if (count < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(count)] >= '5';
    d.digits.resize(static_cast<std::size_t>(count));
    if (up) {
        int i = count - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[static_cast<std::size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    const std::size_t last = d.digits.find_last_not_of('0');
    d.digits.resize(last == std::string::npos ? 0 : last + 1);
    if (d.digits.empty())
        d.exponent = 0;
}

} // namespace

// ---- Geometry.

namespace {

// Left of the legend's names: the sample line of a series and the space around it.
constexpr int64_t LegendSampleRoom = 60;
// A legend beside the plot area stands clear of the X axis's arrowhead, which
// reaches 5 pixels beyond the plot area, and keeps this much off the frame.
constexpr int64_t LegendGap = 15;
constexpr int64_t LegendInset = 10;

} // namespace

long double TPlotGeometry::MapX(long double x) const
{
    if (!XMapped)
        return NAN;
    return RoundHalfEven((x - MinX) * sx) + static_cast<long double>(L);
}

long double TPlotGeometry::MapY(long double y) const
{
    if (!YMapped)
        return NAN;
    return static_cast<long double>(B) - RoundHalfEven((y - MinY) * sy);
}

TPlotGeometry TPnGraph::Geometry() const
{
    return Geometry(fontMetrics());
}

TPlotGeometry TPnGraph::Geometry(const QFontMetrics& metrics) const
{
    TPlotGeometry g;
    g.W = width();
    g.H = height();
    g.b = FrameInset();
    g.GB = graphBorder_;
    g.L = g.GB + g.b;
    g.R = g.W - g.GB - g.b;
    g.T = g.GB + g.b;
    g.B = g.H - g.GB - g.b;

    // The legend, only when series 1 has a name: as wide as the longest name
    // and its sample line, one name high per series.
    if (seriesCount_ > 0 && !series_[1].Name.isEmpty()) {
        int64_t w = 0;
        for (int32_t i = 1; i <= seriesCount_; ++i)
            w = std::max<int64_t>(w, metrics.horizontalAdvance(series_[static_cast<std::size_t>(i)].Name));
        const int64_t boxWidth = w + LegendSampleRoom;
        if (legendPlace_ == TLegendPlace::BesidePlot)
            g.R = g.W - g.b - LegendInset - boxWidth - LegendGap;
        const int64_t right = legendPlace_ == TLegendPlace::BesidePlot ? g.R + LegendGap + boxWidth : g.R;
        g.LegendLeft = static_cast<long double>(right - boxWidth);
        g.LegendRight = static_cast<long double>(right);
        g.LegendTop = static_cast<long double>(g.T);
        g.LegendBottom = static_cast<long double>(g.T + 10 + int64_t{seriesCount_} * metrics.height());
    }

    g.MinX = MinX();
    g.MinY = MinY();
    const long double spanX = std::fabs(MaxX() - MinX());
    const long double spanY = std::fabs(MaxY() - MinY());
    g.sx = static_cast<long double>(g.R - g.L) / spanX;
    g.sy = static_cast<long double>(g.H - 2 * g.GB - 2 * g.b) / spanY;
    g.XMapped = std::isfinite(spanX) && spanX > 0 && std::isfinite(g.sx);
    g.YMapped = std::isfinite(spanY) && spanY > 0 && std::isfinite(g.sy);

    // Y0 raised to T, then lowered to B; X0 raised to L, then lowered to R. An axis
    // whose values cannot be mapped runs along the left or the bottom edge.
    long double y0 = g.YMapped ? g.MapY(0) : static_cast<long double>(g.B);
    if (std::isnan(y0))
        y0 = static_cast<long double>(g.B);
    if (y0 < g.T)
        y0 = static_cast<long double>(g.T);
    if (y0 > g.B)
        y0 = static_cast<long double>(g.B);
    long double x0 = g.XMapped ? g.MapX(0) : static_cast<long double>(g.L);
    if (std::isnan(x0))
        x0 = static_cast<long double>(g.L);
    if (x0 < g.L)
        x0 = static_cast<long double>(g.L);
    if (x0 > g.R)
        x0 = static_cast<long double>(g.R);
    g.X0 = x0;
    g.Y0 = y0;
    return g;
}

std::vector<long double> TPnGraph::XTickValues() const
{
    if (!Geometry().XMapped)
        return {};
    return TickValues(MinX(), MinX(), MaxX(), StepX());
}

std::vector<long double> TPnGraph::YTickValues() const
{
    if (!Geometry().YMapped)
        return {};
    return TickValues(MinY() + StepY(), MinY(), MaxY(), StepY());
}

// ---- Construction and properties.

TPnGraph::TPnGraph(QWidget* parent) : TPanel(parent)
{
    resize(300, 200);
    SetBorderWidth(10);
    ResetRepaintRequestCount();
}


long double TPnGraph::Range(int index) const
{
    if (index < 1 || index > 6)
        return 0;
    return range_[static_cast<std::size_t>(index)];
}

void TPnGraph::SetRange(int index, long double value)
{
    if (index < 1 || index > 6)
        return;
    // Always stored and always repainted, also when the value is the same.
    range_[static_cast<std::size_t>(index)] = value;
    RequestRepaint();
}

namespace {

// Stores the value if it differs from the member; true when it did.
template <typename T>
bool Changed(T& member, const T& value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

} // namespace

void TPnGraph::SetBgColor(const QColor& value)
{
    if (Changed(bgColor_, value))
        RequestRepaint();
}

void TPnGraph::SetGraphBorder(int32_t value)
{
    if (Changed(graphBorder_, value))
        RequestRepaint();
}

void TPnGraph::SetTickSize(int32_t value)
{
    if (Changed(tickSize_, value))
        RequestRepaint();
}

void TPnGraph::SetPrecisionX(int32_t value)
{
    if (Changed(precisionX_, value))
        RequestRepaint();
}

void TPnGraph::SetPrecisionY(int32_t value)
{
    if (Changed(precisionY_, value))
        RequestRepaint();
}

void TPnGraph::SetAxeWidth(int32_t value)
{
    if (Changed(axeWidth_, value))
        RequestRepaint();
}

void TPnGraph::SetAxeColor(const QColor& value)
{
    if (Changed(axeColor_, value))
        RequestRepaint();
}

void TPnGraph::SetDrawGrid(bool value)
{
    if (Changed(drawGrid_, value))
        RequestRepaint();
}

void TPnGraph::SetGridColor(const QColor& value)
{
    if (Changed(gridColor_, value))
        RequestRepaint();
}

void TPnGraph::SetGlobalLabel(const QString& value)
{
    if (Changed(globalLabel_, value))
        RequestRepaint();
}

void TPnGraph::SetLegendPlace(TLegendPlace value)
{
    if (Changed(legendPlace_, value))
        RequestRepaint();
}

void TPnGraph::SetLabelX(const QString& value)
{
    if (Changed(labelX_, String20(value)))
        RequestRepaint();
}

void TPnGraph::SetLabelY(const QString& value)
{
    if (Changed(labelY_, String20(value)))
        RequestRepaint();
}

// ---- Series table.

const TSeriesEntry& TPnGraph::Series(int32_t index) const
{
    static const TSeriesEntry none;
    if (index < 1 || index > seriesCount_)
        return none;
    return series_[static_cast<std::size_t>(index)];
}

bool TPnGraph::AddSeries(const QString& name, std::span<const long double> xValues,
                         std::span<const long double> yValues, const QColor& penColor, int32_t penWidth,
                         Qt::PenStyle penStyle)
{
    if (seriesCount_ >= GraphSeriesCapacity)
        return false;
    ++seriesCount_;
    TSeriesEntry& entry = series_[static_cast<std::size_t>(seriesCount_)];
    entry.Name = String20(name);
    entry.XValues = xValues.data();
    entry.YValues = yValues.data();
    entry.XCapacity = static_cast<int64_t>(xValues.size());
    entry.YCapacity = static_cast<int64_t>(yValues.size());
    entry.PointCount = static_cast<int32_t>(std::min<std::size_t>(xValues.size(), INT32_MAX));
    entry.PenColor = penColor;
    entry.PenWidth = penWidth;
    entry.PenStyle = penStyle;
    return true;
}

void TPnGraph::SetPointCount(int32_t index, int32_t count)
{
    if (index < 1 || index > seriesCount_)
        return;
    series_[static_cast<std::size_t>(index)].PointCount = count;
}

void TPnGraph::SetPenStyle(int32_t index, Qt::PenStyle style)
{
    if (index < 1 || index > seriesCount_)
        return;
    series_[static_cast<std::size_t>(index)].PenStyle = style;
}

void TPnGraph::CopyChartFrom(const TPnGraph& other)
{
    bgColor_ = other.bgColor_;
    range_ = other.range_;
    graphBorder_ = other.graphBorder_;
    tickSize_ = other.tickSize_;
    precisionX_ = other.precisionX_;
    precisionY_ = other.precisionY_;
    labelX_ = other.labelX_;
    labelY_ = other.labelY_;
    axeWidth_ = other.axeWidth_;
    axeColor_ = other.axeColor_;
    drawGrid_ = other.drawGrid_;
    gridColor_ = other.gridColor_;
    globalLabel_ = other.globalLabel_;
    legendPlace_ = other.legendPlace_;
    series_ = other.series_;
    seriesCount_ = other.seriesCount_;
    RequestRepaint();
}

void TPnGraph::Clear()
{
    seriesCount_ = 0;
    RequestRepaint();
}

// ---- Label texts.

QString TPnGraph::LabelText(long double value, int32_t decimals)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    // More than 18 decimals would only be zeros beyond the 18 digits kept.
    const int d = std::clamp(decimals, 0, 18);
    constexpr int significant = 10;

    TDecimalDigits digits = DecimalDigits(value);
    RoundDigits(digits, std::min(significant, digits.exponent + d));

    std::string text;
    if (digits.digits.empty()) { // rounds to zero: no sign
        text = "0";
        if (d > 0)
            text += "." + std::string(static_cast<std::size_t>(d), '0');
        return QString::fromStdString(text);
    }
    if (digits.negative)
        text = "-";
    if (digits.exponent > significant) {
        // The integer part needs more than 10 digits: d.ddddE<exponent>, the digits
        // rounded to 10 (RoundDigits did so) with trailing zeros dropped.
        text += digits.digits.substr(0, 1);
        if (digits.digits.size() > 1)
            text += "." + digits.digits.substr(1);
        text += "E" + std::to_string(digits.exponent - 1);
        return QString::fromStdString(text);
    }
    const auto digitAt = [&](int position) { // position 0 = the first digit
        return position >= 0 && position < static_cast<int>(digits.digits.size())
                   ? digits.digits[static_cast<std::size_t>(position)]
                   : '0';
    };
    if (digits.exponent <= 0) {
        text += "0";
    } else {
        for (int i = 0; i < digits.exponent; ++i)
            text += digitAt(i);
    }
    if (d > 0) {
        text += ".";
        for (int i = 0; i < d; ++i)
            text += digitAt(digits.exponent + i);
    }
    return QString::fromStdString(text);
}

QString TPnGraph::TickLabel(long double value, int32_t decimals)
{
    return LabelText(value, decimals).left(TickLabelLength);
}

// ---- Paint.

void TPnGraph::Paint(QPainter& painter)
{
    // 1. A disabled or hidden control draws nothing at all.
    if (!IsShownAndEnabled())
        return;
    painter.save();

    // 2. The panel: face, bevels, (empty) caption.
    PaintPanel(painter);

    // Measured as the painter's device measures the font, which the texts below are written in.
    const TPlotGeometry g = Geometry(QFontMetrics(font(), painter.device()));
    const long double L = static_cast<long double>(g.L);
    const long double R = static_cast<long double>(g.R);
    const long double T = static_cast<long double>(g.T);
    const long double B = static_cast<long double>(g.B);
    const long double X0 = g.X0;
    const long double Y0 = g.Y0;
    const long double b = static_cast<long double>(g.b);

    painter.setFont(font());
    // Every text stands on a box of BgColor, whatever the palette's own background.
    TCanvas canvas(painter, g.W, g.H, LegibleOn(bgColor_, palette().color(QPalette::WindowText)));

    // 3. Background; the brush keeps BgColor for every text box below.
    canvas.SetBrush(bgColor_);
    canvas.FillRect(b, b, static_cast<long double>(g.W) - b - 2, static_cast<long double>(g.H) - b - 2);

    // 4. Title, centred in the top margin ("div" truncates toward zero).
    canvas.TextOut(static_cast<long double>((g.W - canvas.TextWidth(globalLabel_)) / 2 + g.b),
                   static_cast<long double>((g.GB - canvas.TextHeight(globalLabel_)) / 2 + g.b),
                   globalLabel_);

    // 5. Axes and arrowheads.
    canvas.SetPen(axeColor_, axeWidth_, Qt::SolidLine);
    canvas.MoveTo(L - 5, Y0);
    canvas.LineTo(R + 5, Y0);
    canvas.MoveTo(X0, T - 5);
    canvas.LineTo(X0, B + 5);
    canvas.MoveTo(R, Y0 - 3);
    canvas.LineTo(R + 5, Y0);
    canvas.LineTo(R, Y0 + 3);
    canvas.MoveTo(X0 - 3, T);
    canvas.LineTo(X0, T - 5);
    canvas.LineTo(X0 + 3, T);

    const long double halfTick = static_cast<long double>(tickSize_ / 2);

    // 6. X ticks: from MinX while strictly below MaxX.
    for (const long double x : XTickValues()) {
        const long double e = g.MapX(x);
        const QString s = TickLabel(x, precisionX_);
        if (drawGrid_ && e != X0) {
            canvas.SetPen(gridColor_, 1, Qt::SolidLine);
            canvas.MoveTo(e, B);
            canvas.LineTo(e, T);
        }
        canvas.SetPen(axeColor_, axeWidth_, Qt::SolidLine);
        canvas.MoveTo(e, Y0 - halfTick);
        canvas.LineTo(e, Y0 + halfTick);
        canvas.TextOut(e, Y0 + 3, s);
    }

    // 7. Y ticks: from one step above MinY while strictly below MaxY.
    for (const long double y : YTickValues()) {
        const long double gy = g.MapY(y);
        const QString s = TickLabel(y, precisionY_);
        if (drawGrid_ && gy != Y0) {
            canvas.SetPen(gridColor_, 1, Qt::SolidLine);
            canvas.MoveTo(R, gy);
            canvas.LineTo(L, gy);
        }
        canvas.SetPen(axeColor_, axeWidth_, Qt::SolidLine);
        canvas.MoveTo(X0 - halfTick, gy);
        canvas.LineTo(X0 + halfTick, gy);
        canvas.TextOut(X0 - 3 - canvas.TextWidth(s), gy, s);
    }

    // 8. Axis names at the tips of the arrows.
    canvas.TextOut(R + 5 - canvas.TextWidth(labelX_), Y0 + 3, labelX_);
    canvas.TextOut(X0 + 3, T - 5, labelY_);

    // 9. No series: done.
    if (seriesCount_ == 0) {
        painter.restore();
        return;
    }

    // 10. Legend, only when series 1 has a name.
    if (!series_[1].Name.isEmpty()) {
        canvas.FillRect(g.LegendLeft, g.LegendTop, g.LegendRight, g.LegendBottom);
        for (int32_t i = 1; i <= seriesCount_; ++i) {
            const TSeriesEntry& entry = series_[static_cast<std::size_t>(i)];
            const int hi = canvas.TextHeight(entry.Name);
            const long double x = g.LegendLeft + static_cast<long double>(LegendSampleRoom);
            const long double y = T + static_cast<long double>(i - 1) * hi;
            canvas.TextOut(x, y, entry.Name);
            canvas.SetPen(entry.PenColor, entry.PenWidth, entry.PenStyle);
            canvas.MoveTo(x - 40, y + hi / 2);
            canvas.LineTo(x - 10, y + hi / 2);
        }
    }

    // 11. Series, unclipped to the plot area; later ones over earlier ones.
    if (g.XMapped && g.YMapped) {
        for (int32_t i = 1; i <= seriesCount_; ++i) {
            const TSeriesEntry& entry = series_[static_cast<std::size_t>(i)];
            // Never read past the caller's arrays, whatever PointCount says.
            const int64_t points =
                std::min({int64_t{entry.PointCount}, entry.XCapacity, entry.YCapacity});
            if (points < 1 || !entry.XValues || !entry.YValues)
                continue;
            canvas.SetPen(entry.PenColor, entry.PenWidth, entry.PenStyle);
            canvas.MoveTo(g.MapX(entry.XValues[0]), g.MapY(entry.YValues[0]));
            for (int64_t k = 1; k < points; ++k)
                canvas.LineTo(g.MapX(entry.XValues[k]), g.MapY(entry.YValues[k]));
        }
    }

    painter.restore();
}
