#include "printing/CupsPrintQueue.h"

#include "core/Failure.h"
#include "core/Translation.h"

#include <algorithm>
#include <cups/cups.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace corvanta {

// The libcups functions the queue calls, resolved from the library loaded at run time. Once
// loaded, libcups stays loaded: its own caches and connections live in it.
struct CupsLibrary {
    void* handle = nullptr;
    decltype(&::cupsGetDests2) getDests = nullptr;
    decltype(&::cupsGetDest) getDest = nullptr;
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
    decltype(&::cupsGetJobs2) getJobs = nullptr;
    decltype(&::cupsFreeJobs) freeJobs = nullptr;
    decltype(&::ippNewRequest) newRequest = nullptr;
    decltype(&::ippAddString) addString = nullptr;
    decltype(&::ippAddStrings) addStrings = nullptr;
    decltype(&::cupsDoRequest) doRequest = nullptr;
    decltype(&::ippFindAttribute) findAttribute = nullptr;
    decltype(&::ippGetCount) getCount = nullptr;
    decltype(&::ippGetString) getString = nullptr;
    decltype(&::ippGetInteger) getInteger = nullptr;
    decltype(&::ippDelete) deleteIpp = nullptr;
    decltype(&::cupsLastError) lastError = nullptr;
    decltype(&::cupsLastErrorString) lastErrorString = nullptr;

    std::string lastErrorText() const {
        const char* text = lastErrorString();
        return text != nullptr ? text : translate("PrintSystem", "unknown error");
    }
};

namespace {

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

Failure serviceUnreachable(const std::string& why) {
    return failure::printer(
        fillIn(translate("PrintSystem",
                         "The print service cannot be reached (%1). Start the print service "
                         "(CUPS), then print again; or save the sheet as PDF instead "
                         "(Ctrl+Shift+S in the planner window)."),
               {why}));
}

// The destinations libcups knows, freed on leaving.
class Destinations {
public:
    explicit Destinations(const CupsLibrary& cups)
        : cups_(cups)
        , count_(cups.getDests(CUPS_HTTP_DEFAULT, &dests_)) {}
    ~Destinations() { cups_.freeDests(count_, dests_); }
    Destinations(const Destinations&) = delete;
    Destinations& operator=(const Destinations&) = delete;

    int count() const { return count_; }
    // Throws where no destination came because the print service could not be reached.
    void requireService() const {
        if (count_ == 0 && cups_.lastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE) {
            throw serviceUnreachable(cups_.lastErrorText());
        }
    }
    cups_dest_t* defaultDestination() const {
        return cups_.getDest(nullptr, nullptr, count_, dests_);
    }
    cups_dest_t* named(const std::string& name) const {
        return cups_.getDest(name.c_str(), nullptr, count_, dests_);
    }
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
                       "or save the sheet as PDF instead (Ctrl+Shift+S in the planner window)."));
}

// The paper a destination holds: the user's choice of media (lpoptions) where there is one,
// else the printer's default media (media-default) as the print system reports it.
std::string mediaOf(const CupsLibrary& cups, cups_dest_t* dest) {
    if (const char* chosen = cups.getOption("media", dest->num_options, dest->options)) {
        return chosen;
    }
    const DestinationInfo info(cups, dest);
    if (info.get() != nullptr) {
        if (ipp_attribute_t* media =
                cups.findDestDefault(CUPS_HTTP_DEFAULT, dest, info.get(), "media")) {
            if (const char* name = cups.getString(media, 0, nullptr)) {
                return name;
            }
        }
    }
    return {};
}

PrinterChoice choiceOf(const CupsLibrary& cups, cups_dest_t* dest) {
    PrinterChoice choice{dest->name, mediaOf(cups, dest), {}};
    for (int i = 0; i < dest->num_options; ++i) {
        choice.options.emplace_back(dest->options[i].name, dest->options[i].value);
    }
    return choice;
}

// The destination of a choice, found again; throws when it is gone.
cups_dest_t* destinationOf(const Destinations& destinations, const std::string& name) {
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
    static const char* const kBlocking[] = {
        "connecting-to-device", "offline-report", "timed-out", "paused", "shutdown", "stopped"};
    if (std::any_of(std::begin(kBlocking), std::end(kBlocking),
                    [&](const char* blocking) { return reason.rfind(blocking, 0) == 0; })) {
        return true;
    }
    // Any fault the printer itself reports as an error, e.g. "media-jam-error".
    constexpr std::string_view kError = "-error";
    return reason.size() > kError.size() &&
           reason.compare(reason.size() - kError.size(), kError.size(), kError) == 0;
}

} // namespace

std::string waitingReason(const PrinterState& state) {
    if (!state.jobActive) {
        return {};
    }
    const auto blocking = std::find_if(state.reasons.begin(), state.reasons.end(), blocksPrinting);
    if (!state.stopped && blocking == state.reasons.end() && !state.unreachable) {
        return {};
    }
    if (!state.message.empty()) {
        return state.message;
    }
    if (blocking != state.reasons.end()) {
        return *blocking;
    }
    if (state.unreachable) {
        return fillIn(translate("PrintSystem", "nothing answers at %1"), {state.address});
    }
    return translate("PrintSystem", "the printer is paused");
}

bool networkDeviceAnswers(const std::string& deviceUri, int milliseconds, std::string* address) {
    struct Scheme {
        const char* name;
        const char* port;
    };
    static const Scheme kNetwork[] = {{"socket", "9100"}, {"ipp", "631"},   {"ipps", "631"},
                                      {"http", "631"},    {"https", "443"}, {"lpd", "515"}};
    const std::size_t colon = deviceUri.find("://");
    if (colon == std::string::npos) {
        return true;
    }
    const std::string scheme = deviceUri.substr(0, colon);
    const auto known = std::find_if(std::begin(kNetwork), std::end(kNetwork),
                                    [&](const Scheme& network) { return scheme == network.name; });
    if (known == std::end(kNetwork)) {
        return true;
    }
    std::string authority = deviceUri.substr(colon + 3);
    if (const std::size_t path = authority.find_first_of("/?"); path != std::string::npos) {
        authority.resize(path);
    }
    authority = authority.substr(authority.find('@') + 1); // no user or password
    std::string host = authority;
    std::string port = known->port;
    if (!authority.empty() && authority.front() == '[') { // [IPv6]:port
        const std::size_t close = authority.find(']');
        host = authority.substr(1, close - 1);
        if (close + 1 < authority.size() && authority[close + 1] == ':') {
            port = authority.substr(close + 2);
        }
    } else if (const std::size_t at = authority.rfind(':'); at != std::string::npos) {
        host = authority.substr(0, at);
        port = authority.substr(at + 1);
    }
    if (address != nullptr) {
        *address = host + ":" + port;
    }

    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0) {
        return false;
    }
    bool answers = false;
    for (const addrinfo* tried = found; tried != nullptr && !answers; tried = tried->ai_next) {
        const int socket =
            ::socket(tried->ai_family, tried->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                     tried->ai_protocol);
        if (socket < 0) {
            continue;
        }
        if (::connect(socket, tried->ai_addr, tried->ai_addrlen) == 0) {
            answers = true;
        } else {
            pollfd waiting{socket, POLLOUT, 0};
            int error = 0;
            socklen_t size = sizeof error;
            answers = ::poll(&waiting, 1, milliseconds) == 1 &&
                      getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
        }
        ::close(socket);
    }
    freeaddrinfo(found);
    return answers;
}

CupsPrintQueue::CupsPrintQueue() = default;
CupsPrintQueue::~CupsPrintQueue() = default;

const CupsLibrary& CupsPrintQueue::library() {
    const std::lock_guard<std::mutex> lock(loading_);
    if (library_) {
        return *library_;
    }
    auto loaded = std::make_unique<CupsLibrary>();
    loaded->handle = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (loaded->handle == nullptr) {
        throw failure::printer(translate(
            "PrintSystem",
            "No printer is installed: the print system (CUPS) is missing. Install it and add a "
            "printer, or save the sheet as PDF instead (Ctrl+Shift+S in the planner window)."));
    }
    void* handle = loaded->handle;
    resolve(handle, "cupsGetDests2", loaded->getDests);
    resolve(handle, "cupsGetDest", loaded->getDest);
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
    resolve(handle, "cupsGetJobs2", loaded->getJobs);
    resolve(handle, "cupsFreeJobs", loaded->freeJobs);
    resolve(handle, "ippNewRequest", loaded->newRequest);
    resolve(handle, "ippAddString", loaded->addString);
    resolve(handle, "ippAddStrings", loaded->addStrings);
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
    const Destinations destinations(cups);
    destinations.requireService();
    if (destinations.count() == 0) {
        throw noPrinterInstalled();
    }
    cups_dest_t* chosen = destinations.defaultDestination();
    if (chosen == nullptr) {
        throw failure::printer(translate(
            "PrintSystem",
            "No default printer is set, so the sheet was sent to no printer. Choose a default "
            "printer in the system's printer settings, print to another printer (Ctrl+P), or "
            "save the sheet as PDF instead (Ctrl+Shift+S in the planner window)."));
    }
    return choiceOf(cups, chosen);
}

PrinterChoice CupsPrintQueue::printerNamed(const std::string& name) {
    const CupsLibrary& cups = library();
    const Destinations destinations(cups);
    destinations.requireService();
    return choiceOf(cups, destinationOf(destinations, name));
}

std::vector<PrinterListing> CupsPrintQueue::printers() {
    const CupsLibrary& cups = library();
    const Destinations destinations(cups);
    destinations.requireService();
    std::vector<PrinterListing> listed;
    for (const cups_dest_t& dest : destinations) {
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
    const DestinationInfo info(cups, dest);

    // The destination's own options, and the media the sheet was laid out for.
    std::vector<cups_option_t> options;
    for (const auto& [name, value] : printer.options) {
        if (name != "media") {
            options.push_back({const_cast<char*>(name.c_str()), const_cast<char*>(value.c_str())});
        }
    }
    if (!printer.media.empty()) {
        options.push_back({const_cast<char*>("media"), const_cast<char*>(printer.media.c_str())});
    }

    auto refused = [&](ipp_status_t status, const std::string& why) -> Failure {
        if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS) {
            return failure::printer(fillIn(
                translate("PrintSystem",
                          "The printer \"%1\" is not accepting jobs, so the sheet was not "
                          "printed. Let it accept jobs again in the system's printer settings, "
                          "then print again."),
                {printer.name}));
        }
        if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE) {
            return serviceUnreachable(why);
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
    if (status > IPP_STATUS_OK_CONFLICTING || job == 0) {
        throw refused(cups.lastError(), cups.lastErrorText());
    }
    constexpr int kLastDocument = 1;
    if (cups.startDestDocument(CUPS_HTTP_DEFAULT, dest, info.get(), job, title.c_str(),
                               CUPS_FORMAT_PDF, 0, nullptr,
                               kLastDocument) != HTTP_STATUS_CONTINUE ||
        cups.writeRequestData(CUPS_HTTP_DEFAULT, pdf.data(), pdf.size()) != HTTP_STATUS_CONTINUE) {
        const ipp_status_t lost = cups.lastError();
        const std::string why = cups.lastErrorText();
        cups.cancelDestJob(CUPS_HTTP_DEFAULT, dest, job);
        throw refused(lost, why);
    }
    status = cups.finishDestDocument(CUPS_HTTP_DEFAULT, dest, info.get());
    if (status > IPP_STATUS_OK_CONFLICTING) {
        throw refused(status, cups.lastErrorText());
    }
    return job;
}

std::string CupsPrintQueue::whyWaiting(const PrinterChoice& printer, int job) {
    const CupsLibrary& cups = library();
    PrinterState state;

    cups_job_t* jobs = nullptr;
    const int count =
        cups.getJobs(CUPS_HTTP_DEFAULT, &jobs, printer.name.c_str(), 1, CUPS_WHICHJOBS_ACTIVE);
    for (int i = 0; i < count; ++i) {
        state.jobActive = state.jobActive || jobs[i].id == job;
    }
    cups.freeJobs(count, jobs);
    if (!state.jobActive) {
        return {};
    }

    ipp_t* request = cups.newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    const std::string uri = "ipp://localhost/printers/" + printer.name;
    cups.addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
    static const char* const kWanted[] = {"printer-state", "printer-state-reasons",
                                          "printer-state-message"};
    cups.addStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                    static_cast<int>(std::size(kWanted)), nullptr, kWanted);
    ipp_t* response = cups.doRequest(CUPS_HTTP_DEFAULT, request, "/");
    if (response == nullptr) {
        return {};
    }
    if (ipp_attribute_t* found = cups.findAttribute(response, "printer-state", IPP_TAG_ENUM)) {
        state.stopped = cups.getInteger(found, 0) == IPP_PSTATE_STOPPED;
    }
    if (ipp_attribute_t* found =
            cups.findAttribute(response, "printer-state-reasons", IPP_TAG_KEYWORD)) {
        for (int i = 0; i < cups.getCount(found); ++i) {
            state.reasons.emplace_back(cups.getString(found, i, nullptr));
        }
    }
    if (ipp_attribute_t* found =
            cups.findAttribute(response, "printer-state-message", IPP_TAG_TEXT)) {
        if (const char* message = cups.getString(found, 0, nullptr)) {
            state.message = message;
        }
    }
    cups.deleteIpp(response);

    // A network printer that does not answer: the print system keeps trying, often without a
    // reason to show for it.
    if (!state.stopped) {
        for (const auto& [name, value] : printer.options) {
            if (name == "device-uri") {
                constexpr int kAnswerWithinMs = 1500;
                state.unreachable = !networkDeviceAnswers(value, kAnswerWithinMs, &state.address);
            }
        }
    }
    return waitingReason(state);
}

} // namespace corvanta
