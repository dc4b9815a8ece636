#include "printing/PrinterDestination.h"

#include "core/Failure.h"
#include "core/Translation.h"
#include "printing/OffThread.h"
#include "printing/Paper.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QObject>
#include <QSizeF>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace corvanta {
namespace {

// How often, and for how long, a job that went to the printer is looked at, and when a job
// still printing counts as waiting: a one-page sheet takes a printer a few seconds.
constexpr int kWatchEveryMs = 500;
constexpr int kWatchForMs = 10000;
constexpr int kOverdueMs = 6000;

// Looks at a job every so often until it is done, the watch is over, or it is found waiting,
// which is told once. Each look runs on Qt's thread pool; a look that has not answered by the
// next turn is not repeated meanwhile. Belongs to its context: ended with it, it tells nothing.
class JobWatch : public QObject {
public:
    JobWatch(std::shared_ptr<PrintQueue> queue, PrinterChoice printer, int job,
             WaitingNotice notice, QObject* context)
        : QObject(context)
        , queue_(std::move(queue))
        , printer_(std::move(printer))
        , job_(job)
        , notice_(std::move(notice)) {
        connect(&look_, &QFutureWatcherBase::finished, this, &JobWatch::looked);
        timer_.setInterval(kWatchEveryMs);
        connect(&timer_, &QTimer::timeout, this, &JobWatch::look);
        timer_.start();
        watched_.start();
    }

private:
    void look() {
        if (watched_.elapsed() > kWatchForMs) {
            finish();
            return;
        }
        if (look_.isRunning()) {
            return;
        }
        const bool overdue = watched_.elapsed() >= kOverdueMs;
        look_.setFuture(QtConcurrent::run(
            [queue = queue_, printer = printer_, job = job_, overdue]() -> std::string {
                try {
                    return queue->whyWaiting(printer, job, overdue);
                } catch (const std::exception&) {
                    return {}; // nothing to tell: a fault is reported at the next print
                }
            }));
    }

    void looked() {
        const std::string why = look_.result();
        if (!why.empty() && timer_.isActive()) {
            finish();
            notice_(printer_.name, why);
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
    QElapsedTimer watched_;
    QFutureWatcher<std::string> look_;
};

} // namespace

Failure printServiceSilent() {
    return failure::printer(translate(
        "PrintSystem",
        "The print service does not answer (it may be stopped or stuck). Start the print service "
        "(CUPS) again, then print again; or save the sheet as PDF instead (Ctrl+E in the "
        "planner window)."));
}

PrinterDestination::PrinterDestination(std::shared_ptr<PrintQueue> queue,
                                       std::optional<std::string> printer, WaitingNotice notice,
                                       QObject* noticeContext)
    : queue_(std::move(queue))
    , printerName_(std::move(printer))
    , notice_(std::move(notice))
    , noticeContext_(noticeContext != nullptr ? noticeContext : QCoreApplication::instance()) {}

QPageSize PrinterDestination::paper() {
    printer_ = runOffThread(
        [queue = queue_, name = printerName_] {
            return name ? queue->printerNamed(*name) : queue->defaultPrinter();
        },
        kPrintServiceAnswerWithin, printServiceSilent());
    // A paper the print system knows the size of is laid out at that size.
    if (printer_->widthMm > 0 && printer_->lengthMm > 0) {
        return QPageSize(QSizeF(printer_->widthMm, printer_->lengthMm), QPageSize::Millimeter,
                         QString(), QPageSize::FuzzyMatch);
    }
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
        [queue = queue_, printer, title = sheetTitle().toStdString(),
         document = std::string(pdf.constData(), static_cast<std::size_t>(pdf.size()))] {
            return queue->submit(printer, document, title);
        },
        kPrintServiceAnswerWithin, printServiceSilent());
    if (notice_ && noticeContext_ != nullptr) {
        new JobWatch(queue_, printer, job, notice_, noticeContext_);
    }
}

} // namespace corvanta
