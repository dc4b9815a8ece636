#pragma once

#include "printing/PrinterDestination.h"

#include <memory>
#include <string>

class QString;
class QWidget;

namespace corvanta {

class PdfFileDestination;

class Dialogs;
class MealsWindow;
class PrintQueue;
class Program;

// The two ways to the sheet beside the Print button: Ctrl+P prints it to a printer or a PDF file
// the user chooses, exactly as Print does on the default printer; Ctrl+E saves it as PDF
// on the locale's paper, without a printer. Both refuse, as Print does, before a calorie level
// is chosen.
class SheetCommands {
public:
    SheetCommands(MealsWindow& window, Dialogs& dialogs, Program& program,
                  std::shared_ptr<PrintQueue> queue);

    void printTo();
    void saveAsPdf();
    // The Per meal view's Summary: the User plan's summary for a dietitian or doctor, saved as
    // PDF or CSV in a file the user chooses. Refused, as Save is, before a level is chosen or
    // while a meal box holds no count.
    void saveSummary();

private:
    // Asks where to save the sheet; empty when the user cancels.
    QString askPdfPath();
    // Tells the user where the sheet went, once it is in its file.
    void tellSaved(const PdfFileDestination& file, const QString& path);

    MealsWindow& window_;
    Dialogs& dialogs_;
    Program& program_;
    std::shared_ptr<PrintQueue> queue_;
};

// Tells the user, in a box they can dismiss and that does not stop them working, that a sheet
// waits in a printer's queue, and why.
void showWaitingNotice(const std::string& printer, const std::string& why);

// The name the sheet of a calorie level is saved under at first, e.g. "meal-plan-1800kcal.pdf".
QString suggestedPdfName(int level);

} // namespace corvanta
