#pragma once

#include "printing/MealPlanPrintout.h"
#include "support/MemoryPlannerWindow.h"
#include "support/RecordingPrinter.h"

namespace corvanta::test {

// The planner window without a screen, with its Print button's sheet going to a recording
// printer.
struct PrintingPlannerWindow : MemoryPlannerWindow {
    RecordingPrinter printer;
    MealPlanPrintout printout{model, dialogs, dialogs, printer};
};

} // namespace corvanta::test
