#pragma once

#include "core/Failure.h"
#include "handlers/PrinterDevice.h"

#include <QBuffer>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <memory>
#include <optional>

class QPdfWriter;

namespace corvanta {

// The widest line of the English sheet, in characters: a serving line with four blanks.
inline constexpr int kSheetColumns = 78;

class SheetDestination;

// The printer device on Qt. A document is laid out as PDF in memory (a fixed-pitch face, so that
// the sheet's space-aligned columns line up; lines advance by the font's line spacing and
// continue on a new page when the page is full) on the paper of its destination, and at endDoc()
// handed to the destination whole: a printer or a file. Nothing is written to a temporary file.
//
// The destination is asked for its paper once per document, at its first operation: when it has
// none to give (no printer, say), that operation and every later one of the document fail
// alike, until endDoc() ends the document.
class PdfSheetDevice : public PrinterDevice {
public:
    explicit PdfSheetDevice(SheetDestination& destination);
    ~PdfSheetDevice() override;

    void setFontSize(double points) override;
    void setLineWidth(int characters) override;
    void printLine(std::string_view text) override;
    void print(std::string_view text) override;
    void endDoc() override;

    // The advance of one character of the sheet's face on the current page, in points.
    double pitchPoints() const { return pitchPoints_; }

private:
    // Asks the destination for its paper once per document; throws while it has none.
    void checkDestination();
    void beginDocument();
    // The sheet's face at the size set, narrowed where a full line would not fit the page.
    void fitFont();
    void draw(std::string_view text);
    // Forgets the document: the next operation starts a new one.
    void reset();

    SheetDestination& destination_;
    std::optional<QPageSize> paper_;
    std::optional<Failure> noDestination_;
    QBuffer pdf_;
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    double fontPoints_ = 12;
    int lineWidth_ = kSheetColumns;
    QFont font_;
    double pitchPoints_ = 0;
    double x_ = 0;
    double y_ = 0;
};

// The fixed-pitch face of the printed sheet.
QFont sheetFont(double points);

} // namespace corvanta
