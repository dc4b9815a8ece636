#pragma once

#include "core/Failure.h"
#include "printing/PrintQueue.h"

#include <optional>
#include <string>
#include <vector>

namespace corvanta::test {

// A print system that keeps what it is sent: the printers it lists, each sheet it is handed
// (the printer, the options and the PDF), or fails as told.
class FakePrintQueue : public PrintQueue {
public:
    std::vector<PrinterListing> listed{{"sheets", "Kitchen printer", true},
                                       {"upstairs", "", false}};
    std::optional<Failure> failure;
    std::string media = "iso_a4_210x297mm";
    struct Sheet {
        PrinterChoice printer;
        std::string pdf;
    };
    std::vector<Sheet> sheets;
    std::string waiting;

    PrinterChoice defaultPrinter() override {
        failIfTold();
        for (const PrinterListing& printer : listed) {
            if (printer.isDefault) {
                return {printer.name, media, {}};
            }
        }
        throw failure::printer("No default printer is set.");
    }
    PrinterChoice printerNamed(const std::string& name) override {
        failIfTold();
        return {name, media, {}};
    }
    std::vector<PrinterListing> printers() override {
        failIfTold();
        return listed;
    }
    int submit(const PrinterChoice& printer, std::string_view pdf, const std::string&) override {
        failIfTold();
        sheets.push_back({printer, std::string(pdf)});
        return static_cast<int>(sheets.size());
    }
    std::string whyWaiting(const PrinterChoice&, int, bool) override { return waiting; }

private:
    void failIfTold() const {
        if (failure) {
            throw *failure;
        }
    }
};

} // namespace corvanta::test
