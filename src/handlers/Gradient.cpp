/*
 * Paints a vertical gradient as 63 stacked full-width bands, each darker than the last, rounding
 * band height and width half to even.
 */
#include "handlers/Gradient.h"

#include <algorithm>
#include <cmath>

namespace corvanta {

std::int64_t roundHalfEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    auto result = static_cast<std::int64_t>(floor);
    // Example: 2.5 has floor 2, fraction 0.5 and an even result, so it stays 2; 3.5 goes to 4.
    if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0)) {
        ++result;
    }
    return result;
}

void PaintGradient(DrawingSurface& window, int red, int green, int blue) {
    const std::int64_t bandHeight = roundHalfEven(window.outerHeightTwips() / kGradientBands);
    std::int64_t bandTop = 0;
    // Each band's bottom is the next band's top, so with corners included adjacent bands share one
    // row, which the later band paints over.
    std::int64_t bandBottom = bandTop + bandHeight;
    const std::int64_t width = roundHalfEven(window.outerWidthTwips());
    for (int band = 0; band < kGradientBands; ++band) {
        window.fillBox(0, bandTop, width, bandBottom, {red, green, blue});
        red = std::max(red - kGradientStep, 0);
        green = std::max(green - kGradientStep, 0);
        blue = std::max(blue - kGradientStep, 0);
        bandTop = bandBottom;
        bandBottom = bandTop + bandHeight;
    }
}

} // namespace corvanta
