#pragma once

namespace corvanta {

// Decodes the pictures the widget style draws the title screen's frames with, ahead of the
// style and into the style's own pixmap cache, with Qt's built-in PNG reader alone. Left to the
// style, loading them makes Qt ask every image format plugin installed (and so load them all)
// whether it reads PNG. Where the cache key does not match the style's, the style just loads
// the picture itself as before.
void preloadStylePixmaps();

} // namespace corvanta
