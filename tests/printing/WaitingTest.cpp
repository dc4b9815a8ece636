/*
 * Checks waitingReason against a table of printer states, each paired with the text it should
 * give; an empty text means the job is not said to be waiting.
 */
#include "printing/CupsPrintQueue.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

TEST(WaitingReasonTest, OnlyAJobThePrinterCannotPrintIsSaidToWait) {
    struct Case {
        const char* what;
        PrinterState state;
        // The expected reason; empty where the job is not waiting.
        const char* why;
    };
    // The rows expect the server's message whenever it has one, e.g. "Printer jammed." rather than
    // the reason "none", and the reason keyword only when the message is empty; a warning, a
    // merely queued job or a finished one gives nothing.
    const Case cases[] = {
        {"printing", {false, {"none"}, "Sending data to printer.", true, {"job-printing"}}, ""},
        {"done", {true, {"paused"}, "Paused", false, {"job-completed-successfully"}}, ""},
        {"paused", {true, {"paused"}, "", true, {"printer-stopped"}}, "paused"},
        {"stopped with a message",
         {true, {"none"}, "Printer jammed.", true, {"printer-stopped"}},
         "Printer jammed."},
        {"connecting", {false, {"connecting-to-device"}, "Waiting.", true, {}}, "Waiting."},
        {"offline", {false, {"offline-report"}, "", true, {}}, "offline-report"},
        {"a fault", {false, {"media-jam-error"}, "", true, {}}, "media-jam-error"},
        {"a warning only", {false, {"toner-low-warning"}, "Toner low.", true, {}}, ""},
        {"the job held by the server, in its words",
         {false, {"none"}, "The printer is not responding.", true, {"printer-stopped-partly"}},
         "The printer is not responding."},
        {"the job held by the server, no word",
         {false, {"none"}, "", true, {"resources-are-not-ready"}},
         "resources-are-not-ready"},
        {"a job merely queued", {false, {"none"}, "", true, {"job-queued"}}, ""},
        {"still printing long after, in the server's words",
         {false, {"none"}, "The printer may not exist.", true, {"job-printing"}, true},
         "The printer may not exist."},
        {"still printing long after, no word",
         {false, {"none"}, "", true, {"job-printing"}, true},
         "the printer has not taken the sheet yet"},
        {"done, long after", {false, {"none"}, "Ready.", false, {}, true}, ""},
    };
    for (const Case& c : cases) {
        // Every row shares the one EXPECT_EQ below, so this names the failing row in the failure
        // message.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(waitingReason(c.state), c.why);
    }
}

} // namespace
} // namespace corvanta
