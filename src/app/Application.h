#pragma once

#include "printing/MealPlanPrintout.h"
#include "printing/SheetCommands.h"
#include "windows/BackgroundWindow.h"
#include "windows/IntroWindow.h"
#include "windows/MealsWindow.h"

#include <memory>

namespace corvanta {

class Dialogs;
class PrintQueue;
class PrinterDevice;
class Program;

// The program's three windows, each created once for the whole run; the planner window when it
// is first needed, so that the title screen comes up sooner, together with the printed sheet
// that its Print button sends to the printer and the commands that print it elsewhere or save
// it. The title screen and the planner window stand in front of the background window.
class Application {
public:
    // `printer` is where the Print button's sheet goes; `queue` lists the printers for Ctrl+P.
    Application(Dialogs& dialogs, Program& program, PrinterDevice& printer,
                std::shared_ptr<PrintQueue> queue);

    // Opens the title screen, whose load step brings up the background behind it.
    void start();
    // The plan file the planner window opens when it first shows; empty for none.
    void openWhenShown(const QString& path) { planOnShow_ = path; }

    BackgroundWindow& background() { return background_; }
    IntroWindow& intro() { return intro_; }
    MealsWindow& meals();
    bool mealsCreated() const { return meals_ != nullptr; }

private:
    Dialogs& dialogs_;
    Program& program_;
    PrinterDevice& printer_;
    std::shared_ptr<PrintQueue> queue_;
    BackgroundWindow background_;
    IntroWindow intro_;
    std::unique_ptr<MealsWindow> meals_;
    std::unique_ptr<MealPlanPrintout> printout_;
    std::unique_ptr<SheetCommands> sheetCommands_;
    QString planOnShow_;
};

} // namespace corvanta
