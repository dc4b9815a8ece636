#pragma once

#include <QIcon>

namespace corvanta {

// The application icon of the three windows, in the sizes title bars and task switchers use
// (16 to 64 pixels); menus take the installed theme icons.
QIcon applicationIcon();

// Sets the application icon once the event loop runs, so that decoding it does not hold up the
// first window.
void setApplicationIconSoon();

} // namespace corvanta
