#include "app/Application.h"

namespace corvanta {

Application::Application(Dialogs& dialogs, Program& program, PrinterDevice& printer,
                         std::shared_ptr<PrintQueue> queue)
    : dialogs_(dialogs)
    , program_(program)
    , printer_(printer)
    , queue_(std::move(queue))
    , background_(dialogs, program)
    , intro_(dialogs, program, &background_) {
    background_.setTitleScreen(&intro_);
    background_.setFrontWindow([this]() -> QWidget* {
        if (intro_.isVisible()) {
            return &intro_;
        }
        return meals_ != nullptr && meals_->isVisible() ? meals_.get() : nullptr;
    });
    intro_.setBackground(&background_);
    intro_.setPlannerWindow([this]() -> FormWindow& { return meals(); });
    // Closing any window asks the planner window's exit question.
    background_.setCloseHandler([this] { meals().done(); });
    intro_.setCloseHandler([this] { meals().done(); });
}

MealsWindow& Application::meals() {
    if (!meals_) {
        meals_ = std::make_unique<MealsWindow>(dialogs_, program_, &background_);
        printout_ = std::make_unique<MealPlanPrintout>(*meals_, dialogs_, program_, printer_,
                                                       meals_->decimalMarks());
        meals_->setPrintCommand([this] { printout_->Print_Click(); });
        sheetCommands_ = std::make_unique<SheetCommands>(*meals_, dialogs_, program_, queue_);
        meals_->setPrintToCommand([this] { sheetCommands_->printTo(); });
        meals_->setSaveAsPdfCommand([this] { sheetCommands_->saveAsPdf(); });
        meals_->setSummaryCommand([this] { sheetCommands_->saveSummary(); });
        if (!planOnShow_.isEmpty()) {
            meals_->openWhenShown(planOnShow_);
        }
    }
    return *meals_;
}

void Application::start() {
    intro_.showForm();
}

} // namespace corvanta
