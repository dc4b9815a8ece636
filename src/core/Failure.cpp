/*
 * Builds each kind of Failure from its fixed number and a description translated in the context
 * "Failure". The printer, saving and unexpected kinds pass the caller's text to fillIn for the
 * "%1" in their message.
 */
#include "core/Failure.h"

#include "core/Translation.h"

namespace corvanta::failure {

Failure notACount() {
    return {kNotACountNumber,
            translate("Failure", "Not a number of servings from -32768 to 32767")};
}

Failure divisionByZero() {
    return {kDivisionByZeroNumber,
            translate("Failure", "Division by zero: the day has no calories")};
}

Failure printer(const std::string& why) {
    return {kPrinterNumber, fillIn(translate("Failure", "Printer failure: %1"), {why})};
}

Failure saving(const std::string& why) {
    return {kSavingNumber, fillIn(translate("Failure", "The sheet could not be saved: %1"), {why})};
}

Failure unexpected(const std::string& what) {
    return {kUnexpectedNumber, fillIn(translate("Failure", "Unexpected failure: %1"), {what})};
}

} // namespace corvanta::failure
