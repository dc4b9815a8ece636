/*
 * Links the background window and the title screen to each other and sends closing either of them
 * to the planner window's exit question. The planner window and its printout are created on the
 * first call to meals().
 */
#include "shell/Application.h"

namespace corvanta {

Application::Application(Dialogs& dialogs, PrinterDevice& printer)
    : dialogs_(dialogs)
    , printer_(printer)
    , background_(dialogs)
    , intro_(dialogs, &background_) {
    background_.setTitleScreen(&intro_);
    intro_.setBackground(&background_);
    intro_.setPlannerWindow([this]() -> FormWindow& { return meals(); });
    // Closing any window asks the planner window's exit question.
    background_.setCloseHandler([this] { meals().planner().Done_Click(); });
    intro_.setCloseHandler([this] { meals().planner().Done_Click(); });
}

MealsWindow& Application::meals() {
    if (!meals_) {
        meals_ = std::make_unique<MealsWindow>(dialogs_, &background_);
        // The printout is made from *meals_, so it must come after the planner window; the Print
        // command then calls it.
        printout_ = std::make_unique<MealPlanPrintout>(*meals_, dialogs_, printer_);
        meals_->setPrintCommand([this] { printout_->Print_Click(); });
    }
    return *meals_;
}

void Application::start() {
    intro_.showForm();
}

} // namespace corvanta
