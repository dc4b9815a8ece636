#pragma once

#include "core/Failure.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvanta {

// The application's title, the caption of every message box given no caption of its own.
inline constexpr std::string_view kApplicationTitle = "Corvanta";

enum class Buttons { Ok, OkCancel, YesNo, SaveDiscardCancel };
enum class Icon { None, Exclamation };
enum class Answer { Ok, Cancel, Yes, No, Save, Discard };

// A modal message box. The first button of the set is the default button.
struct Message {
    std::string text;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    std::string caption = std::string(kApplicationTitle);

    bool operator==(const Message&) const = default;
};

// The answer that ends and changes nothing: what a box closed without a choice gives.
constexpr Answer unansweredAnswer(Buttons buttons) {
    switch (buttons) {
    case Buttons::YesNo:
        return Answer::No;
    case Buttons::SaveDiscardCancel:
        return Answer::Cancel;
    default:
        return Answer::Ok;
    }
}

// The message boxes and the beep the handlers lean on. The Qt implementation shows real message
// boxes; tests script the answers.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Shows the box modally and returns the button chosen.
    virtual Answer show(const Message& message) = 0;
    // Shows an error report, the message about that failure; where no one is there to read it,
    // an implementation keeps the failure itself.
    virtual Answer report(const Failure& failure, const Message& message) {
        static_cast<void>(failure);
        return show(message);
    }
    // The platform's warning sound; returns at once.
    virtual void beep() = 0;
};

// The dialogs of handlers run where no one is there to answer (a sheet or a summary written from
// the command line): each box is answered with what ends nothing, and the failures that error
// reports are about are kept.
class UnattendedDialogs : public Dialogs {
public:
    std::vector<Failure> failures;

    Answer show(const Message& message) override { return unansweredAnswer(message.buttons); }
    Answer report(const Failure& failure, const Message& message) override {
        failures.push_back(failure);
        return show(message);
    }
    void beep() override {}
};

} // namespace corvanta
