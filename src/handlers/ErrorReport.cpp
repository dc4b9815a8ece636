/*
 * Builds the four-line error report from the failure's number and description, the routine's
 * signature and the program's name and version, then hands it with the failure to the dialogs'
 * report call in an OK/Cancel box. Cancel ends the program; any other answer returns to the
 * caller. The version parts are shaped so that major 2, minor 5, revision 0 read as v2.05(Build ).
 */
#include "handlers/ErrorReport.h"

#include "core/Failure.h"
#include "core/Translation.h"

namespace corvanta {
namespace {

constexpr std::string_view kLineEnd = "\n\r";

// The digits of the number without leading zeros; 0 gives the empty text.
std::string hashFormat(int number) {
    return number == 0 ? std::string() : std::to_string(number);
}

// At least two digits: 0 gives "00", 5 gives "05".
std::string zeroHashFormat(int number) {
    std::string digits = std::to_string(number);
    // A negative number keeps its sign without padding: -3 gives "-3", not "0-3".
    return number >= 0 && number < 10 ? std::string(1, '0').append(digits) : digits;
}

} // namespace

std::string errorReportText(int errorNumber, std::string_view signature, int lineNumber,
                            std::string_view programBaseName, ProgramVersion version,
                            std::string_view description) {
    const std::string number = std::to_string(errorNumber);
    const std::string line = std::to_string(lineNumber);
    const std::string major = hashFormat(version.major);
    const std::string minor = zeroHashFormat(version.minor);
    const std::string revision = hashFormat(version.revision);
    std::string text =
        fillIn(translate("ErrorReport", "Error %1 in %2 (Line = %3)"), {number, signature, line});
    text += kLineEnd;
    text += fillIn(translate("ErrorReport", "while running %1.exe v%2.%3(Build %4)"),
                   {programBaseName, major, minor, revision});
    text += kLineEnd;
    text += fillIn(translate("ErrorReport", "Error = '%1'"), {description});
    text += kLineEnd;
    text +=
        translate("ErrorReport", "Select 'OK' and the program will attempt to continue running.");
    return text;
}

void ErrorReport(Dialogs& dialogs, Program& program, std::string_view signature,
                 const Failure& failure) {
    // No routine numbers its lines, so the line is always 0.
    constexpr int kLineNumber = 0;
    const Message message{
        .text = errorReportText(failure.number(), signature, kLineNumber, program.fileBaseName(),
                                program.version(), failure.description()),
        .buttons = Buttons::OkCancel,
        .icon = Icon::Exclamation,
        .caption = translate("ErrorReport", kErrorCaption.data()),
    };
    // Unattended dialogs answer an OK/Cancel box with Ok, so a report written without a user never
    // ends the program.
    if (dialogs.report(failure, message) == Answer::Cancel) {
        program.end();
    }
}

} // namespace corvanta
