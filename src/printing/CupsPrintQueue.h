#pragma once

#include "printing/PrintQueue.h"

#include <memory>
#include <mutex>

namespace corvanta {

struct CupsLibrary;

// The print system through libcups, which is loaded at the first use, so that a run that never
// prints never loads it. The default printer is the one the user or the system chose (lpoptions,
// LPDEST and PRINTER included); the server is the one libcups finds (CUPS_SERVER included).
// Each call may run on a thread of its own: libcups keeps one connection per thread.
class CupsPrintQueue : public PrintQueue {
public:
    CupsPrintQueue();
    ~CupsPrintQueue() override;

    PrinterChoice defaultPrinter() override;
    PrinterChoice printerNamed(const std::string& name) override;
    std::vector<PrinterListing> printers() override;
    int submit(const PrinterChoice& printer, std::string_view pdf,
               const std::string& title) override;
    std::string whyWaiting(const PrinterChoice& printer, int job, bool overdue) override;

private:
    // The loaded library; throws the printer failure when it cannot be loaded.
    const CupsLibrary& library();

    std::mutex loading_;
    std::unique_ptr<CupsLibrary> library_;
};

// Where the print server stands with a printer and with a job of it: what whyWaiting() reads,
// all of it the server's own word (the server reaches the printer; the user's machine may not).
// Kept apart so that the rule can be tested on its own.
struct PrinterState {
    bool stopped = false;                // paused, or stopped after a fault
    std::vector<std::string> reasons;    // printer-state-reasons, e.g. "connecting-to-device"
    std::string message;                 // printer-state-message, the print system's words
    bool jobActive = false;              // the job is pending, held or printing
    std::vector<std::string> jobReasons; // job-state-reasons, e.g. "printer-stopped"
    bool overdue = false;                // the job has been there longer than a sheet takes
};

// Why a job of a printer in that state waits: empty when it prints normally or is done.
std::string waitingReason(const PrinterState& state);

} // namespace corvanta
