#include "printing/PrinterDestination.h"

#include "core/Failure.h"
#include "core/Translation.h"
#include "printing/OffThread.h"
#include "printing/Paper.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QObject>
#include <QTimer>
#include <atomic>

namespace corvanta {
namespace {

// How often, and for how long, a job that went to the printer is looked at.
constexpr int kWatchEveryMs = 500;
constexpr int kWatchForMs = 10000;

// Looks at a job every so often until it is done, the watch is over, or it is found waiting,
// which is told once. Each look runs on a thread of its own; a look that has not answered by the
// next turn is not repeated meanwhile. Ends itself.
class JobWatch : public QObject {
public:
    // Belongs to the application, so that a watch still running when the program ends is ended
    // with it.
    JobWatch(std::shared_ptr<PrintQueue> queue, PrinterChoice printer, int job,
             WaitingNotice notice)
        : QObject(QCoreApplication::instance())
        , queue_(std::move(queue))
        , printer_(std::move(printer))
        , job_(job)
        , notice_(std::move(notice)) {
        timer_.setInterval(kWatchEveryMs);
        connect(&timer_, &QTimer::timeout, this, &JobWatch::look);
        timer_.start();
    }

private:
    struct Look {
        std::atomic<bool> done{false};
        std::string why;
    };

    void look() {
        if (pending_ && pending_->done) {
            const std::string why = pending_->why;
            pending_.reset();
            if (!why.empty()) {
                finish();
                notice_(printer_.name, why);
                return;
            }
        }
        turns_ += kWatchEveryMs;
        if (turns_ > kWatchForMs) {
            finish();
            return;
        }
        if (!pending_) {
            auto look = std::make_shared<Look>();
            pending_ = look;
            std::thread([look, queue = queue_, printer = printer_, job = job_] {
                try {
                    look->why = queue->whyWaiting(printer, job);
                } catch (const std::exception&) {
                    look->why.clear(); // nothing to tell: a fault is reported at the next print
                }
                look->done = true;
            }).detach();
        }
    }

    void finish() {
        timer_.stop();
        deleteLater();
    }

    std::shared_ptr<PrintQueue> queue_;
    PrinterChoice printer_;
    int job_;
    WaitingNotice notice_;
    QTimer timer_;
    std::shared_ptr<Look> pending_;
    int turns_ = 0;
};

} // namespace

Failure printServiceSilent() {
    return failure::printer(translate(
        "PrintSystem",
        "The print service does not answer (it may be stopped or stuck). Start the print service "
        "(CUPS) again, then print again; or save the sheet as PDF instead (Ctrl+Shift+S in the "
        "planner window)."));
}

PrinterDestination::PrinterDestination(std::shared_ptr<PrintQueue> queue,
                                       std::optional<std::string> printer, WaitingNotice notice)
    : queue_(std::move(queue))
    , printerName_(std::move(printer))
    , notice_(std::move(notice)) {}

QPageSize PrinterDestination::paper() {
    printer_ = runOffThread(
        [queue = queue_, name = printerName_] {
            return name ? queue->printerNamed(*name) : queue->defaultPrinter();
        },
        kPrintServiceAnswerWithin, printServiceSilent());
    // A printer that names no paper gets the locale's, and is told so with the job.
    if (printer_->media.empty()) {
        printer_->media = mediaFor(localePaper());
    }
    return paperFor(printer_->media);
}

void PrinterDestination::deliver(const QByteArray& pdf) {
    if (!printer_) {
        paper();
    }
    // The media the sheet was laid out on goes with the job.
    const PrinterChoice printer = *printer_;
    const int job = runOffThread(
        [queue = queue_, printer,
         document = std::string(pdf.constData(), static_cast<std::size_t>(pdf.size()))] {
            return queue->submit(printer, document, kSheetTitle);
        },
        kPrintServiceAnswerWithin, printServiceSilent());
    if (notice_) {
        new JobWatch(queue_, printer, job, notice_);
    }
}

} // namespace corvanta
