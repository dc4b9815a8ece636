#pragma once

#include "handlers/Dialogs.h"

namespace corvanta {

// Message boxes and the beep on Qt: modal QMessageBoxes over the active window, and the
// platform's beep.
class QtDialogs : public Dialogs {
public:
    Answer show(const Message& message) override;
    void beep() override;
};

} // namespace corvanta
