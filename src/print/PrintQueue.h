#pragma once

#include <string>

namespace corvanta {

// The printer a sheet goes to: its queue name and the paper it is set up for (a media name
// such as "iso_a4_210x297mm" or "na_letter_8.5x11in"; empty when the printer does not say).
struct PrinterChoice {
    std::string name;
    std::string media;
};

// The print system as the printer device needs it: which printer is the default, and handing it
// a finished document. Each call throws the printer failure, with a description that says what
// went wrong and what the user can do, when the print system cannot do it.
class PrintQueue {
public:
    virtual ~PrintQueue() = default;

    // The system's default printer. Never picks another printer when no default is set.
    virtual PrinterChoice defaultPrinter() = 0;
    // Sends the PDF file to that printer as one job; returns once the print system took it.
    virtual void submit(const PrinterChoice& printer, const std::string& pdfPath,
                        const std::string& title) = 0;
};

} // namespace corvanta
