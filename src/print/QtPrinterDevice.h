#pragma once

#include "core/Failure.h"
#include "platform/PrinterDevice.h"
#include "print/PrintQueue.h"

#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <memory>
#include <optional>

class QPdfWriter;
class QTemporaryFile;

namespace corvanta {

// The printer device on Qt. A document is laid out as PDF in a temporary file (a fixed-pitch
// face, so that the sheet's space-aligned columns line up; lines advance by the font's line
// spacing and continue on a new page when the page is full), and at endDoc() handed to the
// print queue as one job. The temporary file is removed whatever happens.
//
// The queue is asked for its default printer once per document, at its first operation: when
// there is none, that operation and every later one of the document fail alike, until endDoc()
// ends the document.
class QtPrinterDevice : public PrinterDevice {
public:
    explicit QtPrinterDevice(PrintQueue& queue);
    ~QtPrinterDevice() override;

    void setFontSize(double points) override;
    void printLine(std::string_view text) override;
    void print(std::string_view text) override;
    void endDoc() override;

    // The advance of one character of the sheet's face on the current page, in points.
    double pitchPoints() const { return pitchPoints_; }

private:
    // The printer of the current document; throws when there is none.
    const PrinterChoice& printer();
    void beginDocument();
    // The sheet's face at the size set, narrowed where a full line would not fit the page.
    void fitFont();
    void draw(std::string_view text);
    // Forgets the document: the next operation starts a new one.
    void reset();

    PrintQueue& queue_;
    std::optional<PrinterChoice> printer_;
    std::optional<Failure> noPrinter_;
    std::unique_ptr<QTemporaryFile> file_;
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    double fontPoints_ = 12;
    QFont font_;
    double pitchPoints_ = 0;
    double x_ = 0;
    double y_ = 0;
};

// The fixed-pitch face of the printed sheet.
QFont sheetFont(double points);

// The paper for a media name of the print system; the locale's usual paper when the name says
// nothing known (Letter where the US measurement system is used, A4 elsewhere).
QPageSize paperFor(const std::string& media);

// The widest line of the sheet, in characters: a serving line with four blanks.
inline constexpr int kSheetColumns = 78;

// The title of the print job.
inline constexpr const char* kJobTitle = "Corvanta meal plan";

} // namespace corvanta
