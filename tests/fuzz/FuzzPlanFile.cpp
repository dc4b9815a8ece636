// Feeds arbitrary bytes to the plan file's reader. Whatever it is given, the reader either
// refuses with a reason, or gives a plan of one of the ten levels that, written and read again,
// comes back the same, with the keys it did not know kept.
#include "plans/PlanFile.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray contents(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const corvanta::PlanReading reading = corvanta::planFromJson(contents);
    if (!reading.plan) {
        if (reading.problem.isEmpty()) {
            std::abort();
        }
        return 0;
    }
    if (!reading.problem.isEmpty() || reading.plan->level < 1 || reading.plan->level > 10) {
        std::abort();
    }
    const corvanta::PlanReading again =
        corvanta::planFromJson(corvanta::planToJson(*reading.plan, reading.others));
    if (!again.plan || *again.plan != *reading.plan || again.others != reading.others) {
        std::abort();
    }
    return 0;
}
