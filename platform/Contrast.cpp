/*
 * Measures contrast from relative luminance and, where a preferred text colour falls short, moves
 * it toward white or black in twentieths until it passes.
 */
#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(double channel)
{
    // Undoes the sRGB gamma, since the luminance weights apply to linear light.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

QColor Blend(const QColor& from, const QColor& to, double share)
{
    const auto mix = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    const QColor f = from.toRgb();
    const QColor t = to.toRgb();
    return QColor(mix(f.red(), t.red()), mix(f.green(), t.green()), mix(f.blue(), t.blue()));
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor LegibleOn(const QColor& background, const QColor& preferred)
{
    if (ContrastRatio(background, preferred) >= LegibleContrast)
        return preferred;
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    // The better of the two always reaches 4.5: even the worst background gives about 4.58 with
    // both, so the final return is legible too.
    const QColor extreme = ContrastRatio(background, white) >= ContrastRatio(background, black) ? white : black;
    constexpr int steps = 20;
    for (int step = 1; step < steps; ++step) {
        const QColor candidate = Blend(preferred, extreme, static_cast<double>(step) / steps);
        if (ContrastRatio(background, candidate) >= LegibleContrast)
            return candidate;
    }
    return extreme;
}
