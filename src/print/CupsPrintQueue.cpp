/*
 * Drives CUPS through libcups, opened with dlopen on first use. library() loads it and resolves
 * seven functions once, keeping them in library_. Destinations wraps the destination list so it is
 * freed on every path out. defaultPrinter reads the default destination and its media option.
 * submit sends a PDF file as one job, and each call turns a CUPS error into a printer Failure with
 * advice.
 */
#include "print/CupsPrintQueue.h"

#include "core/Failure.h"

#include <cups/cups.h>
#include <dlfcn.h>

namespace corvanta {

// The few libcups functions the queue calls, resolved from the library loaded at run time. Once
// loaded, libcups stays loaded: its own caches and connections live in it.
struct CupsLibrary {
    void* handle = nullptr;
    decltype(&::cupsGetDests2) getDests = nullptr;
    decltype(&::cupsGetDest) getDest = nullptr;
    decltype(&::cupsFreeDests) freeDests = nullptr;
    decltype(&::cupsGetOption) getOption = nullptr;
    decltype(&::cupsPrintFile2) printFile = nullptr;
    decltype(&::cupsLastError) lastError = nullptr;
    decltype(&::cupsLastErrorString) lastErrorString = nullptr;

    // The error string can be null; the fixed text then stands in for it.
    std::string lastErrorText() const {
        const char* text = lastErrorString();
        return text != nullptr ? text : "unknown error";
    }
};

namespace {

// Throws at the first name that is missing. library() then drops its partly filled struct, so
// library_ stays empty and the next call tries the load again.
template <typename Function> void resolve(void* handle, const char* name, Function& function) {
    // POSIX guarantees that a function's address survives the round trip through void*.
    function = reinterpret_cast<Function>(dlsym(handle, name));
    if (function == nullptr) {
        throw failure::printer("The print system's library lacks " + std::string(name) +
                               ". Reinstall the print system (CUPS).");
    }
}

// The destinations libcups knows, freed on leaving.
class Destinations {
public:
    explicit Destinations(const CupsLibrary& cups)
        : cups_(cups)
        , count_(cups.getDests(CUPS_HTTP_DEFAULT, &dests_)) {}
    // Runs even when the count is 0, with whatever getDests left in dests_.
    ~Destinations() { cups_.freeDests(count_, dests_); }
    Destinations(const Destinations&) = delete;
    Destinations& operator=(const Destinations&) = delete;

    int count() const { return count_; }
    cups_dest_t* defaultDestination() const {
        // With no name and no instance, getDest picks the default destination out of this list, or
        // returns null if there is none.
        return cups_.getDest(nullptr, nullptr, count_, dests_);
    }

private:
    const CupsLibrary& cups_;
    cups_dest_t* dests_ = nullptr;
    int count_ = 0;
};

Failure serviceUnreachable(const std::string& why) {
    return failure::printer("The print service cannot be reached (" + why +
                            "). Start the print service (CUPS), then print again.");
}

} // namespace

CupsPrintQueue::CupsPrintQueue() = default;
CupsPrintQueue::~CupsPrintQueue() = default;

const CupsLibrary& CupsPrintQueue::library() {
    // Once loaded and resolved, the same library serves every later call.
    if (library_) {
        return *library_;
    }
    auto loaded = std::make_unique<CupsLibrary>();
    // RTLD_NOW resolves everything at load time; RTLD_LOCAL keeps libcups's symbols out of the
    // global namespace.
    loaded->handle = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (loaded->handle == nullptr) {
        throw failure::printer("No printer is installed: the print system (CUPS) is missing. "
                               "Install it and add a printer (or a PDF printer).");
    }
    resolve(loaded->handle, "cupsGetDests2", loaded->getDests);
    resolve(loaded->handle, "cupsGetDest", loaded->getDest);
    resolve(loaded->handle, "cupsFreeDests", loaded->freeDests);
    resolve(loaded->handle, "cupsGetOption", loaded->getOption);
    resolve(loaded->handle, "cupsPrintFile2", loaded->printFile);
    resolve(loaded->handle, "cupsLastError", loaded->lastError);
    resolve(loaded->handle, "cupsLastErrorString", loaded->lastErrorString);
    // Stored only after all seven functions resolved, so library_ is either empty or complete.
    library_ = std::move(loaded);
    return *library_;
}

PrinterChoice CupsPrintQueue::defaultPrinter() {
    const CupsLibrary& cups = library();
    const Destinations destinations(cups);
    // An empty list can mean either that no printer is set up or that the server is unreachable;
    // the last error tells the two apart.
    if (destinations.count() == 0) {
        if (cups.lastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE) {
            throw serviceUnreachable(cups.lastErrorText());
        }
        throw failure::printer("No printer is installed. Add a printer (or a PDF printer) in "
                               "the system's printer settings.");
    }
    const cups_dest_t* chosen = destinations.defaultDestination();
    if (chosen == nullptr) {
        throw failure::printer("No default printer is set, so the sheet was sent to no printer. "
                               "Choose a default printer in the system's printer settings.");
    }
    // A destination without a media option gives an empty media name, and paperFor then falls back
    // to the locale's paper.
    const char* media = cups.getOption("media", chosen->num_options, chosen->options);
    // The strings are copied out of the list before the Destinations destructor frees it on
    // return.
    return {chosen->name, media != nullptr ? media : ""};
}

void CupsPrintQueue::submit(const PrinterChoice& printer, const std::string& pdfPath,
                            const std::string& title) {
    const CupsLibrary& cups = library();
    constexpr cups_option_t* kNoOptions = nullptr;
    // cupsPrintFile2 returns the job id, and 0 on failure. No options are passed, so the printer's
    // defaults apply.
    if (cups.printFile(CUPS_HTTP_DEFAULT, printer.name.c_str(), pdfPath.c_str(), title.c_str(), 0,
                       kNoOptions) != 0) {
        return;
    }
    // Status and text are saved first, because the fresh destination query below replaces the last
    // error.
    const ipp_status_t status = cups.lastError();
    const std::string why = cups.lastErrorText();
    if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS) {
        throw failure::printer("The printer \"" + printer.name +
                               "\" is not accepting jobs, so the sheet was not printed. Let it "
                               "accept jobs again in the system's printer settings, then print "
                               "again.");
    }
    // A lost connection shows as an internal error; ask the server whether it is still there.
    if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ||
        (Destinations(cups).count() == 0 &&
         cups.lastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)) {
        // The reason given is the one from the failed submit, not from the follow-up query.
        throw serviceUnreachable(why);
    }
    throw failure::printer("The printer \"" + printer.name + "\" did not take the sheet (" + why +
                           "). Check the printer in the system's printer settings.");
}

} // namespace corvanta
