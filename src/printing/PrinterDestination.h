#pragma once

#include "core/Failure.h"
#include "printing/PrintQueue.h"
#include "printing/SheetDestination.h"

#include <QPointer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace corvanta {

// Told when a sheet waits in a printer's queue: the printer's name, and why, in the print
// system's words.
using WaitingNotice = std::function<void(const std::string& printer, const std::string& why)>;

// A printer as the sheet's destination: the system's default printer, or one chosen by name.
// Every call to the print system runs on a thread of its own and is given a few seconds: a print
// service that does not answer in time is reported as one that is gone, and the windows stay
// painted meanwhile. After a sheet has gone to the printer, its job is watched for a few
// seconds; if it waits because the printer cannot print it (cannot be reached, is paused), the
// notice is given once, unless its context (the application, when none is given) is gone by then.
class PrinterDestination : public SheetDestination {
public:
    PrinterDestination(std::shared_ptr<PrintQueue> queue, std::optional<std::string> printer,
                       WaitingNotice notice = {}, QObject* noticeContext = nullptr);

    QPageSize paper() override;
    void deliver(const QByteArray& pdf) override;

private:
    std::shared_ptr<PrintQueue> queue_;
    std::optional<std::string> printerName_;
    WaitingNotice notice_;
    QPointer<QObject> noticeContext_;
    std::optional<PrinterChoice> printer_;
};

// How long the print system is given to answer one call, and the report when it does not.
inline constexpr std::chrono::milliseconds kPrintServiceAnswerWithin(5000);
Failure printServiceSilent();

} // namespace corvanta
