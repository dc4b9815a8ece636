#pragma once

#include "print/PrintQueue.h"

#include <memory>

namespace corvanta {

struct CupsLibrary;

// The print system through libcups, which is loaded at the first use, so that a run that never
// prints never loads it. The default printer is the one the user or the system chose (lpoptions,
// LPDEST and PRINTER included); the server is the one libcups finds (CUPS_SERVER included).
class CupsPrintQueue : public PrintQueue {
public:
    CupsPrintQueue();
    ~CupsPrintQueue() override;

    PrinterChoice defaultPrinter() override;
    void submit(const PrinterChoice& printer, const std::string& pdfPath,
                const std::string& title) override;

private:
    // The loaded library; throws the printer failure when it cannot be loaded.
    const CupsLibrary& library();

    std::unique_ptr<CupsLibrary> library_;
};

} // namespace corvanta
