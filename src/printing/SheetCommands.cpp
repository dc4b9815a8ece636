/*
 * Carries out the planner window's sheet and summary commands. printTo and saveAsPdf first refuse
 * when no calorie level is chosen. They then wrap the chosen destination, a PdfFileDestination or
 * a PrinterDestination, in a PdfSheetDevice and give it to a MealPlanPrintout built for that one
 * run. printTo lists the print queue's printers off the GUI thread, within
 * kPrintServiceAnswerWithin, before PrinterChooser asks. saveSummary takes the plan the window
 * would save and writes its summary whole, as PDF or CSV, telling the user through the window
 * where each file went.
 */
#include "printing/SheetCommands.h"

#include "core/ServingPlans.h"
#include "handlers/Dialogs.h"
#include "handlers/MealsHandlers.h"
#include "printing/MealPlanPrintout.h"
#include "printing/OffThread.h"
#include "printing/Paper.h"
#include "printing/PdfFileDestination.h"
#include "printing/PdfSheetDevice.h"
#include "printing/PrinterChooser.h"
#include "printing/PrinterDestination.h"
#include "printing/Summary.h"
#include "windows/FileQuestion.h"
#include "windows/MealsWindow.h"
#include "windows/PlanCommands.h"
#include "windows/WholeFile.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace corvanta {
namespace {

// Prints or saves the sheet to one destination: through Print's own question, or straight.
void sheetTo(SheetDestination& destination, const MealsWindow& window, Dialogs& dialogs,
             Program& program, bool ask) {
    // A fresh device and printout are built for each sheet and are gone when this returns; the
    // caller keeps destination alive afterwards so tellSaved can ask whether it was written.
    PdfSheetDevice device(destination);
    MealPlanPrintout printout(window, dialogs, program, device, window.decimalMarks());
    // With ask, the sheet goes through Print_Click, the same path and question as the Print
    // button; without it, printSheet prints straight away, as saveAsPdf needs.
    if (ask) {
        printout.Print_Click();
    } else {
        printout.printSheet();
    }
}

} // namespace

SheetCommands::SheetCommands(MealsWindow& window, Dialogs& dialogs, Program& program,
                             std::shared_ptr<PrintQueue> queue)
    : window_(window)
    , dialogs_(dialogs)
    , program_(program)
    , queue_(std::move(queue)) {}

void SheetCommands::printTo() {
    // The level check comes first, so a plan that cannot be printed never waits on the print
    // service.
    if (!levelChosenOrRefuse(window_, dialogs_, kBoxesEmpty)) {
        return;
    }
    std::vector<PrinterListing> printers;
    QString unavailable;
    try {
        // The lambda holds its own copy of the shared pointer, so the queue stays alive as long as
        // the lambda does; a silent service throws printServiceSilent's failure, which is caught
        // below.
        printers = runOffThread([queue = queue_] { return queue->printers(); },
                                kPrintServiceAnswerWithin, printServiceSilent());
        // The chooser is still shown with no printers or on a failure: unavailable carries the
        // reason, and the PDF file choice stays open to the user.
        if (printers.empty()) {
            unavailable = QCoreApplication::translate(
                "SheetCommands", "No printer is installed; the sheet can go to a PDF "
                                 "file.");
        }
    } catch (const Failure& failure) {
        unavailable = QString::fromStdString(failure.description());
    }
    const std::optional<SheetChoice> choice = PrinterChooser::ask(printers, unavailable, &window_);
    // No choice means the user cancelled the chooser.
    if (!choice) {
        return;
    }
    if (choice->kind == SheetChoice::Kind::PdfFile) {
        const QString path = askPdfPath();
        if (!path.isEmpty()) {
            // The PDF file is laid out on the locale's paper, goes through Print's question (ask
            // is true), and is announced only if it was written.
            PdfFileDestination file(path, localePaper());
            sheetTo(file, window_, dialogs_, program_, true);
            tellSaved(file, path);
        }
        return;
    }
    // No notice context is given, so the waiting notice depends only on the application still
    // being there when the watched job stalls.
    PrinterDestination printer(queue_, choice->printer, showWaitingNotice);
    sheetTo(printer, window_, dialogs_, program_, true);
}

void SheetCommands::saveAsPdf() {
    // Same refusal as printTo, given before the file question is asked.
    if (!levelChosenOrRefuse(window_, dialogs_, kBoxesEmpty)) {
        return;
    }
    const QString path = askPdfPath();
    if (path.isEmpty()) {
        return;
    }
    PdfFileDestination file(path, localePaper());
    sheetTo(file, window_, dialogs_, program_, false);
    tellSaved(file, path);
}

void SheetCommands::saveSummary() {
    // Without a plan, planToSave has already refused with kSummaryNotMade's message.
    std::optional<DayPlan> plan = window_.handlers().planToSave(kSummaryNotMade);
    if (!plan) {
        return;
    }
    // The carbohydrate target and unit come from the window's current state, overwriting the
    // target the plan holds.
    plan->carbTargetHalves = window_.carbohydrate().targetHalves;
    const int unit = window_.carbohydrate().unitGrams;
    QString name = window_.plans().planName();
    // This name is used only where the plan has none of its own, because summaryOf prefers a
    // stored name; e.g. "Built-in plan, 1800 kcal".
    if (name.isEmpty()) {
        name = builtInPlanName(plan->level);
    }
    // The dialog opens over the Per meal view while that view is visible, otherwise over the main
    // window; the name offered is the PDF one, e.g. meal-plan-summary-1800kcal.pdf.
    const QString path = askFilePath(
        window_.perMeal() != nullptr && window_.perMeal()->isVisible()
            ? static_cast<QWidget*>(window_.perMeal())
            : static_cast<QWidget*>(&window_),
        {.title =
             QCoreApplication::translate("SheetCommands", "Save the summary for your dietitian"),
         .objectName = QStringLiteral("SaveSummaryDialog"),
         .filters = {QCoreApplication::translate("SheetCommands", "PDF documents (*.pdf)"),
                     QCoreApplication::translate("SheetCommands", "CSV tables (*.csv)")},
         .suffixes = {QStringLiteral("pdf"), QStringLiteral("csv")},
         .fileName = QCoreApplication::translate("SheetCommands", "meal-plan-summary-%1kcal.pdf")
                         .arg(dailyTargetKcal(plan->level))});
    if (path.isEmpty()) {
        return;
    }
    // A name that ends in neither .pdf nor .csv gets a PDF.
    const SummaryFormat format =
        summaryFormat(path) == SummaryFormat::Csv ? SummaryFormat::Csv : SummaryFormat::Pdf;
    // writeWholeFile returns an empty reason on success, otherwise the reason shown to the user.
    const QString reason =
        writeWholeFile(path, summaryBytes(summaryOf(*plan, unit, name), format, localePaper()));
    // The path in the message uses native separators, as the saved message does.
    if (!reason.isEmpty()) {
        dialogs_.beep();
        dialogs_.show(
            {.text = summaryNotSavedMessage(QDir::toNativeSeparators(path), reason).toStdString(),
             .icon = Icon::Exclamation});
        return;
    }
    // absoluteFilePath reports a relative answer in full.
    window_.tell(QCoreApplication::translate("SheetCommands", "The summary was saved as %1.")
                     .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
}

void SheetCommands::tellSaved(const PdfFileDestination& file, const QString& path) {
    // Only a file the destination reports as written is announced; otherwise nothing is said here.
    if (file.written()) {
        window_.tell(QCoreApplication::translate("SheetCommands", "The sheet was saved as %1.")
                         .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
    }
}

QString SheetCommands::askPdfPath() {
    // Unlike the summary's dialog, this one offers only PDF, named from the chosen level.
    return askFilePath(
        &window_,
        {.title = QCoreApplication::translate("SheetCommands", "Save the meal-plan sheet as PDF"),
         .objectName = QStringLiteral("SavePdfDialog"),
         .filters = {QCoreApplication::translate("SheetCommands", "PDF documents (*.pdf)")},
         .suffixes = {QStringLiteral("pdf")},
         .fileName = suggestedPdfName(window_.chosenLevel())});
}

void showWaitingNotice(const std::string& printer, const std::string& why) {
    // The box lives on the heap, parented to the active window when there is one, and is freed by
    // WA_DeleteOnClose once dismissed; show returns at once, so the caller is not held up.
    auto* box = new QMessageBox(
        QMessageBox::Information, QString::fromLatin1(kApplicationTitle.data()),
        QCoreApplication::translate("SheetCommands",
                                    "The sheet is waiting in the queue of printer \"%1\": %2\n\n"
                                    "It prints once the printer can print again. To drop it, "
                                    "cancel the job in the system's printer settings.")
            .arg(QString::fromStdString(printer), QString::fromStdString(why)),
        QMessageBox::Ok, QApplication::activeWindow());
    box->setObjectName(QStringLiteral("WaitingNotice"));
    // Plain text, so the printer's name and the print system's reason are shown as written and
    // never read as markup.
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Not modal: the user goes on working, and dismisses it when they like.
    box->setWindowModality(Qt::NonModal);
    box->show();
}

QString suggestedPdfName(int level) {
    // A level outside kFirstLevel to kLastLevel gets the plain name, with no kcal figure in it.
    if (level < kFirstLevel || level > kLastLevel) {
        return QCoreApplication::translate("SheetCommands", "meal-plan.pdf");
    }
    return QCoreApplication::translate("SheetCommands", "meal-plan-%1kcal.pdf")
        .arg(dailyTargetKcal(level));
}

} // namespace corvanta
