#pragma once

#include "handlers/Twips.h"

#include <QRect>

namespace corvanta {

// A rectangle given in twips, in logical pixels.
inline QRect rectFromTwips(int left, int top, int width, int height) {
    return {pixelsFromTwips(left), pixelsFromTwips(top), pixelsFromTwips(width),
            pixelsFromTwips(height)};
}

} // namespace corvanta
