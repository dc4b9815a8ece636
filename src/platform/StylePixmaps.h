#pragma once

#include <QPixmap>
#include <QString>

namespace corvanta {

// Puts the picture the widget style draws the title screen's frames with into the style's own
// pixmap cache, ahead of the style. Left to the style, loading it makes Qt decode a PNG and ask
// every image format plugin installed (and so load them all) whether it reads PNG. Where the
// cache key does not match the style's, the style just loads the picture itself as before.
// Returns the picture put in the cache: null where the style is not Fusion.
QPixmap preloadStylePixmaps();

// The Fusion style's group box frame read from `path`, as QPixmap::load makes it: the pixels
// decoded when the program was built, if the file has the size and modification time of the
// picture they came from (the style's picture in the Qt the program was built with, told
// apart the way QPixmap::load tells pictures apart in its cache); otherwise the file decoded
// now, by the PNG reader alone. Null if it cannot be read.
QPixmap groupBoxFramePicture(const QString& path);

} // namespace corvanta
