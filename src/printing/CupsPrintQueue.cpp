/*
 * Talks to the print system through libcups, which library() opens with dlopen and resolves into a
 * CupsLibrary on first use, under a mutex; every public method starts by fetching that library.
 * Destinations and DestinationInfo hold libcups lists and capability records and free them when
 * they leave scope. defaultPrinter(), printerNamed() and printers() turn destinations into choices
 * and listings, with paperOf() working out the sheet's paper. submit() creates a job, streams the
 * PDF and finishes it, and whyWaiting() asks the server for job and printer state and reduces that
 * through waitingReason(). Every failure is thrown as a printer failure carrying translated text
 * for the user.
 */
#include "printing/CupsPrintQueue.h"

#include "core/Failure.h"
#include "core/Translation.h"

#include <algorithm>
#include <cups/cups.h>
#include <cups/pwg.h>
#include <dlfcn.h>

namespace corvanta {

// The libcups functions the queue calls, resolved from the library loaded at run time. Once
// loaded, libcups stays loaded: its own caches and connections live in it.
struct CupsLibrary {
    void* handle = nullptr;
    // Each member is typed with decltype of the libcups declaration, so calls through it are
    // checked against cups.h even though the program never links libcups.
    decltype(&::cupsGetDests2) getDests = nullptr;
    decltype(&::cupsGetDest) getDest = nullptr;
    decltype(&::cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&::pwgMediaForPWG) mediaForPwg = nullptr;
    decltype(&::pwgMediaForLegacy) mediaForLegacy = nullptr;
    decltype(&::pwgMediaForPPD) mediaForPpd = nullptr;
    decltype(&::pwgMediaForSize) mediaForSize = nullptr;
    decltype(&::ippGetCollection) getCollection = nullptr;
    decltype(&::cupsFreeDests) freeDests = nullptr;
    decltype(&::cupsGetOption) getOption = nullptr;
    decltype(&::cupsCopyDestInfo) copyDestInfo = nullptr;
    decltype(&::cupsFreeDestInfo) freeDestInfo = nullptr;
    decltype(&::cupsFindDestDefault) findDestDefault = nullptr;
    decltype(&::cupsCreateDestJob) createDestJob = nullptr;
    decltype(&::cupsStartDestDocument) startDestDocument = nullptr;
    decltype(&::cupsWriteRequestData) writeRequestData = nullptr;
    decltype(&::cupsFinishDestDocument) finishDestDocument = nullptr;
    decltype(&::cupsCancelDestJob) cancelDestJob = nullptr;
    decltype(&::ippNewRequest) newRequest = nullptr;
    decltype(&::ippAddString) addString = nullptr;
    decltype(&::ippAddStrings) addStrings = nullptr;
    decltype(&::ippAddInteger) addInteger = nullptr;
    decltype(&::cupsDoRequest) doRequest = nullptr;
    decltype(&::ippFindAttribute) findAttribute = nullptr;
    decltype(&::ippGetCount) getCount = nullptr;
    decltype(&::ippGetString) getString = nullptr;
    decltype(&::ippGetInteger) getInteger = nullptr;
    decltype(&::ippDelete) deleteIpp = nullptr;
    decltype(&::cupsLastError) lastError = nullptr;
    decltype(&::cupsLastErrorString) lastErrorString = nullptr;

    // When libcups has no error text, this falls back to a translated "unknown error", so the %2
    // of a failure message is never filled from a null pointer.
    std::string lastErrorText() const {
        const char* text = lastErrorString();
        return text != nullptr ? text : translate("PrintSystem", "unknown error");
    }
};

namespace {

// Stores the looked-up address in the member passed by reference. A missing symbol throws before
// library() assigns library_, so the next call starts the load again from scratch.
template <typename Function> void resolve(void* handle, const char* name, Function& function) {
    // POSIX guarantees that a function's address survives the round trip through void*.
    function = reinterpret_cast<Function>(dlsym(handle, name));
    if (function == nullptr) {
        throw failure::printer(fillIn(
            translate("PrintSystem",
                      "The print system's library lacks %1. Reinstall the print system (CUPS)."),
            {name}));
    }
}

// The print service gone: stopped, or not started. What libcups says of it is a system error's
// name ("Bad file descriptor"), which tells a user nothing.
Failure serviceStopped() {
    return failure::printer(translate(
        "PrintSystem", "The print service has stopped or is not running. Start the print service "
                       "(CUPS), then print again; or save the sheet as PDF instead (Ctrl+E in "
                       "the planner window)."));
}

// Whether a status of libcups says that the print service itself is gone.
bool serviceGone(ipp_status_t status) {
    // Both requireService() and submit()'s refusal mapping use this test, so a service that has
    // gone is reported the same way everywhere.
    return status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || status == IPP_STATUS_ERROR_INTERNAL;
}

// The destinations libcups knows, freed on leaving.
class Destinations {
public:
    // Members initialise in declaration order: dests_ (null) comes before count_, and getDests
    // then writes the list into it. If dests_ were declared after count_, its initialiser would
    // overwrite the list.
    explicit Destinations(const CupsLibrary& cups)
        : cups_(cups)
        , count_(cups.getDests(CUPS_HTTP_DEFAULT, &dests_)) {}
    ~Destinations() { cups_.freeDests(count_, dests_); }
    Destinations(const Destinations&) = delete;
    Destinations& operator=(const Destinations&) = delete;

    int count() const { return count_; }
    // Throws where no destination came because the print service could not be reached.
    void requireService() const {
        // Zero destinations alone does not mean failure, because a reachable server with no queues
        // also gives zero. Only the last libcups status tells the two apart; callers check count()
        // afterwards.
        if (count_ == 0 && serviceGone(cups_.lastError())) {
            throw serviceStopped();
        }
    }
    cups_dest_t* named(const std::string& name) const {
        // A null instance matches the queue itself. The pointer returned points into dests_ and is
        // valid only while this object lives.
        return cups_.getDest(name.c_str(), nullptr, count_, dests_);
    }
    // begin() and end() let a range-for walk the array that libcups returned.
    cups_dest_t* begin() const { return dests_; }
    cups_dest_t* end() const { return dests_ + count_; }

private:
    const CupsLibrary& cups_;
    cups_dest_t* dests_ = nullptr;
    int count_ = 0;
};

// What the print system knows of a destination's capabilities and defaults, freed on leaving.
class DestinationInfo {
public:
    // copyDestInfo may return null. The destructor skips freeing in that case, and callers check
    // get() before relying on the record.
    DestinationInfo(const CupsLibrary& cups, cups_dest_t* dest)
        : cups_(cups)
        , info_(cups.copyDestInfo(CUPS_HTTP_DEFAULT, dest)) {}
    ~DestinationInfo() {
        if (info_ != nullptr) {
            cups_.freeDestInfo(info_);
        }
    }
    DestinationInfo(const DestinationInfo&) = delete;
    DestinationInfo& operator=(const DestinationInfo&) = delete;

    cups_dinfo_t* get() const { return info_; }

private:
    const CupsLibrary& cups_;
    cups_dinfo_t* info_;
};

Failure noPrinterInstalled() {
    return failure::printer(translate(
        "PrintSystem", "No printer is installed. Add a printer in the system's printer settings, "
                       "or save the sheet as PDF instead (Ctrl+E in the planner window)."));
}

// Sets the choice's paper from a size in hundredths of a millimetre, as the print system gives
// sizes; false, and nothing set, for a size that is none.
bool setSize(int width, int length, PrinterChoice& choice) {
    // A size of none is zero or negative. For example, 21000 by 29700 hundredths gives 210 by 297
    // mm.
    if (width <= 0 || length <= 0) {
        return false;
    }
    constexpr double kHundredthsPerMm = 100.0;
    choice.widthMm = width / kHundredthsPerMm;
    choice.lengthMm = length / kHundredthsPerMm;
    return true;
}

// The size of a media name of any kind the print system knows ("iso_a5_148x210mm", "A5",
// "Executive", ...), in millimetres; none where it knows no such name.
bool sizeOf(const CupsLibrary& cups, const char* name, PrinterChoice& choice) {
    // The lookups run in order (PWG names first, then legacy names, then PPD names), and the first
    // match wins. A known name whose size is not positive still gives false.
    pwg_media_t* media = cups.mediaForPwg(name);
    if (media == nullptr) {
        media = cups.mediaForLegacy(name);
    }
    if (media == nullptr) {
        media = cups.mediaForPpd(name);
    }
    return media != nullptr && setSize(media->width, media->length, choice);
}

// The paper a destination holds: the user's choice of media (lpoptions) where there is one,
// else the printer's default media (media-default); where neither names a paper the print
// system knows, the size in the printer's default media collection (media-col-default).
void paperOf(const CupsLibrary& cups, cups_dest_t* dest, PrinterChoice& choice) {
    // A user choice whose size is unknown is still kept in choice.media, so submit() sends it.
    // Because choice.media is then non-empty, the media-default step below is skipped and only the
    // media-col size can fill in the paper.
    if (const char* chosen = cups.getOption("media", dest->num_options, dest->options)) {
        choice.media = chosen;
        if (sizeOf(cups, chosen, choice)) {
            return;
        }
    }
    const DestinationInfo info(cups, dest);
    // Without capability information nothing more can be read, so the size stays whatever it
    // already was.
    if (info.get() == nullptr) {
        return;
    }
    if (choice.media.empty()) {
        if (ipp_attribute_t* media =
                cups.findDestDefault(CUPS_HTTP_DEFAULT, dest, info.get(), "media")) {
            if (const char* name = cups.getString(media, 0, nullptr)) {
                choice.media = name;
                if (sizeOf(cups, name, choice)) {
                    return;
                }
            }
        }
    }
    // Each step of the path media-col, media-size, x/y-dimension is null-checked, so a missing
    // level at any depth ends with no size set.
    ipp_attribute_t* collection =
        cups.findDestDefault(CUPS_HTTP_DEFAULT, dest, info.get(), "media-col");
    ipp_t* mediaCol = collection != nullptr ? cups.getCollection(collection, 0) : nullptr;
    ipp_attribute_t* size =
        mediaCol != nullptr ? cups.findAttribute(mediaCol, "media-size", IPP_TAG_BEGIN_COLLECTION)
                            : nullptr;
    ipp_t* dimensions = size != nullptr ? cups.getCollection(size, 0) : nullptr;
    if (dimensions == nullptr) {
        return;
    }
    ipp_attribute_t* x = cups.findAttribute(dimensions, "x-dimension", IPP_TAG_INTEGER);
    ipp_attribute_t* y = cups.findAttribute(dimensions, "y-dimension", IPP_TAG_INTEGER);
    if (x == nullptr || y == nullptr) {
        return;
    }
    const int width = cups.getInteger(x, 0);
    const int length = cups.getInteger(y, 0);
    if (!setSize(width, length, choice)) {
        return;
    }
    // Once a size is known, the media name becomes the PWG name libcups has for that size, if it
    // has one. Otherwise the name found earlier, possibly one with no known size, stays.
    if (pwg_media_t* media = cups.mediaForSize(width, length); media != nullptr && media->pwg) {
        choice.media = media->pwg;
    }
}

PrinterChoice choiceOf(const CupsLibrary& cups, cups_dest_t* dest) {
    PrinterChoice choice{dest->name, {}, {}};
    paperOf(cups, dest, choice);
    // The "media" option, if present, is copied along with the rest; submit() drops it and sends
    // choice.media in its place.
    for (int i = 0; i < dest->num_options; ++i) {
        choice.options.emplace_back(dest->options[i].name, dest->options[i].value);
    }
    return choice;
}

// The destination of a choice, found again; throws when it is gone.
cups_dest_t* destinationOf(const Destinations& destinations, const std::string& name) {
    // The name is looked up in a freshly fetched list, so a queue deleted since the choice was
    // made surfaces here as a failure.
    cups_dest_t* dest = destinations.named(name);
    if (dest == nullptr) {
        throw failure::printer(fillIn(
            translate("PrintSystem",
                      "The printer \"%1\" is no longer there. Choose another printer, then print "
                      "again."),
            {name}));
    }
    return dest;
}

// The reasons of a printer-state-reasons value that keep jobs from printing.
bool blocksPrinting(const std::string& reason) {
    // Matching is by prefix (rfind at position 0), so a reason carrying a suffix counts too; for
    // example, "paused-warning" matches "paused".
    static const char* const kBlocking[] = {
        "connecting-to-device", "offline-report", "timed-out", "paused", "shutdown", "stopped"};
    if (std::any_of(std::begin(kBlocking), std::end(kBlocking),
                    [&](const char* blocking) { return reason.rfind(blocking, 0) == 0; })) {
        return true;
    }
    // Any fault the printer itself reports as an error, e.g. "media-jam-error".
    constexpr std::string_view kError = "-error";
    // The size must be strictly greater than the suffix's, so a bare "-error" is not counted.
    // "media-jam-error" counts; "media-jam-warning" does not.
    return reason.size() > kError.size() &&
           reason.compare(reason.size() - kError.size(), kError.size(), kError) == 0;
}

// The reasons of a job-state-reasons value that say the job cannot go on for now.
bool holdsJob(const std::string& reason) {
    static const char* const kHolding[] = {"printer-stopped", "resources-are-not-ready",
                                           "connecting-to-device"};
    // Uses the same prefix rule as blocksPrinting().
    return std::any_of(std::begin(kHolding), std::end(kHolding),
                       [&](const char* holding) { return reason.rfind(holding, 0) == 0; });
}

// The values of a keyword attribute of an IPP response, empty where it has none.
std::vector<std::string> keywords(const CupsLibrary& cups, ipp_t* response, const char* name) {
    std::vector<std::string> values;
    if (ipp_attribute_t* found = cups.findAttribute(response, name, IPP_TAG_KEYWORD)) {
        // A value libcups returns as null is skipped, so the result can be shorter than the
        // attribute's count.
        for (int i = 0; i < cups.getCount(found); ++i) {
            if (const char* value = cups.getString(found, i, nullptr)) {
                values.emplace_back(value);
            }
        }
    }
    return values;
}

} // namespace

std::string waitingReason(const PrinterState& state) {
    // A job that is not active gives no reason, whatever state the printer is in.
    if (!state.jobActive) {
        return {};
    }
    const auto blocking = std::find_if(state.reasons.begin(), state.reasons.end(), blocksPrinting);
    const auto held = std::find_if(state.jobReasons.begin(), state.jobReasons.end(), holdsJob);
    // A reason is given only when there is a sign of trouble: the printer is stopped, a blocking
    // printer reason, a holding job reason, or the job is overdue.
    if (!state.stopped && blocking == state.reasons.end() && held == state.jobReasons.end() &&
        !state.overdue) {
        return {};
    }
    // The order of precedence is: the server's message, the first blocking printer reason, the
    // first holding job reason, the paused text, then the generic text. For example, with overdue
    // set and nothing else, the result is "has not taken the sheet yet".
    if (!state.message.empty()) {
        return state.message;
    }
    if (blocking != state.reasons.end()) {
        return *blocking;
    }
    if (held != state.jobReasons.end()) {
        return *held;
    }
    if (state.stopped) {
        return translate("PrintSystem", "the printer is paused");
    }
    return translate("PrintSystem", "the printer has not taken the sheet yet");
}

// Both are defaulted here, where CupsLibrary is complete, so the unique_ptr can destroy it.
CupsPrintQueue::CupsPrintQueue() = default;
CupsPrintQueue::~CupsPrintQueue() = default;

const CupsLibrary& CupsPrintQueue::library() {
    // The lock is held for the whole load, so concurrent first calls load the library only once.
    // library_ is assigned only once, so the reference returned stays valid.
    const std::lock_guard<std::mutex> lock(loading_);
    if (library_) {
        return *library_;
    }
    auto loaded = std::make_unique<CupsLibrary>();
    // RTLD_NOW binds every symbol when the library loads, rather than at some later call in the
    // middle of printing. RTLD_LOCAL keeps libcups's symbols out of global lookup.
    loaded->handle = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (loaded->handle == nullptr) {
        throw failure::printer(translate(
            "PrintSystem",
            "No printer is installed: the print system (CUPS) is missing. Install it and add a "
            "printer, or save the sheet as PDF instead (Ctrl+E in the planner window)."));
    }
    void* handle = loaded->handle;
    // Every member is resolved before library_ is set, so callers never receive a partly resolved
    // library.
    resolve(handle, "cupsGetDests2", loaded->getDests);
    resolve(handle, "cupsGetDest", loaded->getDest);
    resolve(handle, "cupsGetNamedDest", loaded->getNamedDest);
    resolve(handle, "pwgMediaForPWG", loaded->mediaForPwg);
    resolve(handle, "pwgMediaForLegacy", loaded->mediaForLegacy);
    resolve(handle, "pwgMediaForPPD", loaded->mediaForPpd);
    resolve(handle, "pwgMediaForSize", loaded->mediaForSize);
    resolve(handle, "ippGetCollection", loaded->getCollection);
    resolve(handle, "cupsFreeDests", loaded->freeDests);
    resolve(handle, "cupsGetOption", loaded->getOption);
    resolve(handle, "cupsCopyDestInfo", loaded->copyDestInfo);
    resolve(handle, "cupsFreeDestInfo", loaded->freeDestInfo);
    resolve(handle, "cupsFindDestDefault", loaded->findDestDefault);
    resolve(handle, "cupsCreateDestJob", loaded->createDestJob);
    resolve(handle, "cupsStartDestDocument", loaded->startDestDocument);
    resolve(handle, "cupsWriteRequestData", loaded->writeRequestData);
    resolve(handle, "cupsFinishDestDocument", loaded->finishDestDocument);
    resolve(handle, "cupsCancelDestJob", loaded->cancelDestJob);
    resolve(handle, "ippNewRequest", loaded->newRequest);
    resolve(handle, "ippAddString", loaded->addString);
    resolve(handle, "ippAddStrings", loaded->addStrings);
    resolve(handle, "ippAddInteger", loaded->addInteger);
    resolve(handle, "cupsDoRequest", loaded->doRequest);
    resolve(handle, "ippFindAttribute", loaded->findAttribute);
    resolve(handle, "ippGetCount", loaded->getCount);
    resolve(handle, "ippGetString", loaded->getString);
    resolve(handle, "ippGetInteger", loaded->getInteger);
    resolve(handle, "ippDelete", loaded->deleteIpp);
    resolve(handle, "cupsLastError", loaded->lastError);
    resolve(handle, "cupsLastErrorString", loaded->lastErrorString);
    library_ = std::move(loaded);
    return *library_;
}

PrinterChoice CupsPrintQueue::defaultPrinter() {
    const CupsLibrary& cups = library();
    // The default as the print system names it: LPDEST, PRINTER, the user's lpoptions -d, the
    // server's default, with the options the user saved for it.
    if (cups_dest_t* chosen = cups.getNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr)) {
        PrinterChoice choice = choiceOf(cups, chosen);
        cups.freeDests(1, chosen);
        return choice;
    }
    // Without a default there are three outcomes: the service has gone, no printers are installed,
    // or printers exist but none is the default.
    const Destinations destinations(cups);
    destinations.requireService();
    if (destinations.count() == 0) {
        throw noPrinterInstalled();
    }
    throw failure::printer(translate(
        "PrintSystem",
        "No default printer is set, so the sheet was sent to no printer. Choose a default "
        "printer in the system's printer settings, print to another printer (Ctrl+P), or "
        "save the sheet as PDF instead (Ctrl+E in the planner window)."));
}

PrinterChoice CupsPrintQueue::printerNamed(const std::string& name) {
    const CupsLibrary& cups = library();
    const Destinations destinations(cups);
    // The service is checked first, so a stopped service is not reported as the printer having
    // vanished.
    destinations.requireService();
    return choiceOf(cups, destinationOf(destinations, name));
}

std::vector<PrinterListing> CupsPrintQueue::printers() {
    const CupsLibrary& cups = library();
    const Destinations destinations(cups);
    destinations.requireService();
    std::vector<PrinterListing> listed;
    for (const cups_dest_t& dest : destinations) {
        // Instances are skipped, so each queue is listed once, under its own name.
        if (dest.instance != nullptr) {
            continue;
        }
        const char* info = cups.getOption("printer-info", dest.num_options, dest.options);
        listed.push_back({dest.name, info != nullptr ? info : "", dest.is_default != 0});
    }
    return listed;
}

int CupsPrintQueue::submit(const PrinterChoice& printer, std::string_view pdf,
                           const std::string& title) {
    const CupsLibrary& cups = library();
    const Destinations destinations(cups);
    destinations.requireService();
    cups_dest_t* dest = destinationOf(destinations, printer.name);
    // info may be null; it is passed on to createDestJob as it is.
    const DestinationInfo info(cups, dest);

    // The destination's own options, and the media the sheet was laid out for.
    std::vector<cups_option_t> options;
    // The option structs point into printer's strings, which stay unchanged for the whole call.
    // "media" is dropped here so that it appears once, set to the paper the sheet was laid out
    // for.
    for (const auto& [name, value] : printer.options) {
        if (name != "media") {
            options.push_back({const_cast<char*>(name.c_str()), const_cast<char*>(value.c_str())});
        }
    }
    if (!printer.media.empty()) {
        options.push_back({const_cast<char*>("media"), const_cast<char*>(printer.media.c_str())});
    }

    // Turns a failing status into a message: not accepting jobs gets its own text, a service that
    // has gone gets serviceStopped(), and anything else quotes libcups's reason.
    auto refused = [&](ipp_status_t status, const std::string& why) -> Failure {
        if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS) {
            return failure::printer(fillIn(
                translate("PrintSystem",
                          "The printer \"%1\" is not accepting jobs, so the sheet was not "
                          "printed. Let it accept jobs again in the system's printer settings, "
                          "then print again."),
                {printer.name}));
        }
        if (serviceGone(status)) {
            return serviceStopped();
        }
        return failure::printer(fillIn(
            translate("PrintSystem", "The printer \"%1\" did not take the sheet (%2). Check the "
                                     "printer in the system's printer settings."),
            {printer.name, why}));
    };

    int job = 0;
    ipp_status_t status =
        cups.createDestJob(CUPS_HTTP_DEFAULT, dest, info.get(), &job, title.c_str(),
                           static_cast<int>(options.size()), options.data());
    // IPP statuses up to OK_CONFLICTING are successes, and anything above is an error. A job id of
    // 0 means no job was created.
    if (status > IPP_STATUS_OK_CONFLICTING || job == 0) {
        throw refused(cups.lastError(), cups.lastErrorText());
    }
    // Marks this document as the job's last, so the job is complete once finishDestDocument
    // succeeds.
    constexpr int kLastDocument = 1;
    if (cups.startDestDocument(CUPS_HTTP_DEFAULT, dest, info.get(), job, title.c_str(),
                               CUPS_FORMAT_PDF, 0, nullptr,
                               kLastDocument) != HTTP_STATUS_CONTINUE ||
        cups.writeRequestData(CUPS_HTTP_DEFAULT, pdf.data(), pdf.size()) != HTTP_STATUS_CONTINUE) {
        // The status and text are read before the cancel, because the cancel makes its own request
        // and would replace them.
        const ipp_status_t lost = cups.lastError();
        const std::string why = cups.lastErrorText();
        // Cancelling keeps a job that has no document from staying in the queue.
        cups.cancelDestJob(CUPS_HTTP_DEFAULT, dest, job);
        throw refused(lost, why);
    }
    status = cups.finishDestDocument(CUPS_HTTP_DEFAULT, dest, info.get());
    if (status > IPP_STATUS_OK_CONFLICTING) {
        throw refused(status, cups.lastErrorText());
    }
    // The job id is what whyWaiting() later takes to ask about this job.
    return job;
}

std::string CupsPrintQueue::whyWaiting(const PrinterChoice& printer, int job, bool overdue) {
    const CupsLibrary& cups = library();
    PrinterState state;
    state.overdue = overdue;
    const std::string printerUri = "ipp://localhost/printers/" + printer.name;

    // cupsDoRequest consumes the request. The response belongs to the caller and is released with
    // deleteIpp.
    ipp_t* request = cups.newRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                   printerUri.c_str());
    cups.addInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    static const char* const kJobWanted[] = {"job-state", "job-state-reasons"};
    cups.addStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                    static_cast<int>(std::size(kJobWanted)), nullptr, kJobWanted);
    ipp_t* response = cups.doRequest(CUPS_HTTP_DEFAULT, request, "/");
    // No response means no reason can be given, so it returns empty, the same as a job printing
    // normally.
    if (response == nullptr) {
        return {};
    }
    if (ipp_attribute_t* found = cups.findAttribute(response, "job-state", IPP_TAG_ENUM)) {
        const int jobState = cups.getInteger(found, 0);
        // The range runs from pending through stopped, which covers pending, held, processing and
        // stopped; completed, canceled and aborted fall outside it. Without a job-state attribute,
        // jobActive stays false.
        state.jobActive = jobState >= IPP_JSTATE_PENDING && jobState <= IPP_JSTATE_STOPPED;
    }
    state.jobReasons = keywords(cups, response, "job-state-reasons");
    cups.deleteIpp(response);
    // The printer is asked about only while the job is still active.
    if (!state.jobActive) {
        return {};
    }

    request = cups.newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                   printerUri.c_str());
    static const char* const kPrinterWanted[] = {"printer-state", "printer-state-reasons",
                                                 "printer-state-message"};
    cups.addStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                    static_cast<int>(std::size(kPrinterWanted)), nullptr, kPrinterWanted);
    // A failure here likewise gives no reason, even though the job is active.
    response = cups.doRequest(CUPS_HTTP_DEFAULT, request, "/");
    if (response == nullptr) {
        return {};
    }
    if (ipp_attribute_t* found = cups.findAttribute(response, "printer-state", IPP_TAG_ENUM)) {
        // Only the stopped state sets this; idle and processing leave it false.
        state.stopped = cups.getInteger(found, 0) == IPP_PSTATE_STOPPED;
    }
    state.reasons = keywords(cups, response, "printer-state-reasons");
    if (ipp_attribute_t* found =
            cups.findAttribute(response, "printer-state-message", IPP_TAG_TEXT)) {
        if (const char* message = cups.getString(found, 0, nullptr)) {
            state.message = message;
        }
    }
    cups.deleteIpp(response);
    // The rules apply to what the server reported, with overdue taken from the caller.
    return waitingReason(state);
}

} // namespace corvanta
