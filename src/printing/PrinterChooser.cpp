/*
 * Builds a modal list of the print system's printers followed by a final PDF-file row, preselects
 * the default printer, and maps the chosen row back to a SheetChoice. ask() builds the dialog,
 * runs it modally and reads choice() only when it is accepted. choice() relies on rows 0 to n-1
 * matching printers_ in order, with row n being the PDF file.
 */
#include "printing/PrinterChooser.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace corvanta {

PrinterChooser::PrinterChooser(std::vector<PrinterListing> printers, const QString& unavailable,
                               QWidget* parent)
    : QDialog(parent)
    , printers_(std::move(printers)) {
    setObjectName(QStringLiteral("PrinterChooser"));
    setWindowTitle(QCoreApplication::translate("PrinterChooser", "Print to"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(
        QCoreApplication::translate("PrinterChooser", "Send the meal-plan sheet to:"), this);
    layout->addWidget(heading);
    if (!unavailable.isEmpty()) {
        auto* why = new QLabel(unavailable, this);
        why->setObjectName(QStringLiteral("unavailable"));
        why->setWordWrap(true);
        layout->addWidget(why);
    }

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("destinations"));
    heading->setBuddy(list_);
    // Starts at the PDF row, index n: with three printers and none marked default, row 3 is
    // selected.
    int chosen = static_cast<int>(printers_.size()); // the PDF file, unless a default printer
    for (std::size_t i = 0; i < printers_.size(); ++i) {
        const PrinterListing& printer = printers_[i];
        QString text = QString::fromStdString(printer.name);
        if (!printer.description.empty() && printer.description != printer.name) {
            text = QCoreApplication::translate("PrinterChooser", "%1 (%2)")
                       .arg(text, QString::fromStdString(printer.description));
        }
        if (printer.isDefault) {
            text =
                QCoreApplication::translate("PrinterChooser", "%1, the default printer").arg(text);
            // When several listings are marked default, the last one wins, since each overwrites
            // chosen.
            chosen = static_cast<int>(i);
        }
        list_->addItem(text);
    }
    list_->addItem(QCoreApplication::translate("PrinterChooser", "A PDF file…"));
    list_->setCurrentRow(chosen);
    layout->addWidget(list_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)
        ->setText(QCoreApplication::translate("PrinterChooser", "Print"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Activating a row accepts the dialog at once, with that row as the choice.
    connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);
    layout->addWidget(buttons);
    list_->setFocus();
}

SheetChoice PrinterChooser::choice() const {
    const int row = list_->currentRow();
    // Any row past the printers, which is the PDF row, and no selection (-1) both fall to the PDF
    // file: with two printers, row 2 yields PdfFile with an empty printer name.
    if (row >= 0 && row < static_cast<int>(printers_.size())) {
        return {SheetChoice::Kind::Printer, printers_[static_cast<std::size_t>(row)].name};
    }
    return {SheetChoice::Kind::PdfFile, {}};
}

std::optional<SheetChoice> PrinterChooser::ask(const std::vector<PrinterListing>& printers,
                                               const QString& unavailable, QWidget* parent) {
    PrinterChooser chooser(printers, unavailable, parent);
    // Cancel, Escape or closing the window all give a result other than Accepted, so no choice is
    // read.
    if (chooser.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return chooser.choice();
}

} // namespace corvanta
