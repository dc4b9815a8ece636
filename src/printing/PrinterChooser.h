#pragma once

#include "printing/PrintQueue.h"

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

class QListWidget;

namespace corvanta {

// Where the user chose to send a sheet: a printer by name, or a PDF file.
struct SheetChoice {
    enum class Kind { Printer, PdfFile };
    Kind kind = Kind::Printer;
    std::string printer;
};

// The dialog that chooses where a sheet goes: the print system's printers, the default one
// chosen at first, and a PDF file last. `unavailable`, when not empty, says why no printer is
// listed.
class PrinterChooser : public QDialog {
    Q_OBJECT

public:
    PrinterChooser(std::vector<PrinterListing> printers, const QString& unavailable,
                   QWidget* parent = nullptr);

    // What is chosen now.
    SheetChoice choice() const;

    // Shows the dialog modally; empty when the user cancels it.
    static std::optional<SheetChoice> ask(const std::vector<PrinterListing>& printers,
                                          const QString& unavailable, QWidget* parent);

private:
    QListWidget* list_ = nullptr;
    std::vector<PrinterListing> printers_;
};

} // namespace corvanta
