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
    std::string whyWaiting(const PrinterChoice& printer, int job) override;

private:
    // The loaded library; throws the printer failure when it cannot be loaded.
    const CupsLibrary& library();

    std::mutex loading_;
    std::unique_ptr<CupsLibrary> library_;
};

// Where the print system stands with a printer, and whether a job of it is still to print: what
// whyWaiting() reads. Kept apart so that the rule can be tested on its own.
struct PrinterState {
    bool stopped = false;             // paused, or stopped after a fault
    std::vector<std::string> reasons; // printer-state-reasons, e.g. "connecting-to-device"
    std::string message;              // printer-state-message, the print system's words
    bool jobActive = false;           // the job is pending or printing
    bool unreachable = false;         // a network printer that does not answer
    std::string address;              // that printer's address, host:port
};

// Whether something answers at the network address of a device URI such as
// "socket://192.168.1.20:9100" or "ipp://printer.local/ipp/print", within `milliseconds`.
// Device URIs that name no network address (usb, file, ...) count as answering. `address` is
// set to the host and port tried.
bool networkDeviceAnswers(const std::string& deviceUri, int milliseconds, std::string* address);

// Why a job of a printer in that state waits: empty when it prints normally or is done.
std::string waitingReason(const PrinterState& state);

} // namespace corvanta
