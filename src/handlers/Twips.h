#pragma once

namespace corvanta {

// Windows are laid out in twips, 1/1440 inch: 15 twips to a logical pixel at 96 dots per inch.
inline constexpr int kTwipsPerPixel = 15;

constexpr int pixelsFromTwips(int twips) {
    return twips / kTwipsPerPixel;
}

} // namespace corvanta
