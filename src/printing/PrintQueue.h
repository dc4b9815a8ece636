#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvanta {

// A printer a sheet goes to: its queue name, the paper the sheet is laid out on (a media name
// such as "iso_a4_210x297mm" or "na_letter_8.5x11in"; empty when the printer does not say), and
// the options sent with the job, as the print system's own lp sends a destination's options.
struct PrinterChoice {
    std::string name;
    std::string media;
    std::vector<std::pair<std::string, std::string>> options;
    // The paper's size in millimetres as the print system knows that media (width, then
    // length); 0 where it does not say.
    double widthMm = 0;
    double lengthMm = 0;
};

// A printer the user can choose, as the print system lists it.
struct PrinterListing {
    std::string name;
    std::string description;
    bool isDefault = false;
};

// The print system as the printed sheet needs it. Each call throws the printer failure, with a
// description that says what went wrong and what the user can do, when the print system cannot
// do it.
class PrintQueue {
public:
    virtual ~PrintQueue() = default;

    // The system's default printer. Never picks another printer when no default is set.
    virtual PrinterChoice defaultPrinter() = 0;
    // The printer of that name.
    virtual PrinterChoice printerNamed(const std::string& name) = 0;
    // Every printer the print system offers, the default one marked.
    virtual std::vector<PrinterListing> printers() = 0;
    // Hands the PDF document to the printer as one job, with the printer's options; returns the
    // job's number once the print system has taken it.
    virtual int submit(const PrinterChoice& printer, std::string_view pdf,
                       const std::string& title) = 0;
    // Why the job still waits in the printer's queue, in the print server's words (the printer
    // cannot be reached, is paused, ...); empty while it prints normally, and once it is done.
    // `overdue`: the job has been there longer than a one-page sheet takes to print, so that a
    // job still printing waits too.
    virtual std::string whyWaiting(const PrinterChoice& printer, int job, bool overdue) = 0;
};

} // namespace corvanta
