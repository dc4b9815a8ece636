/*
 * Tests MealsHandlers, the button handlers of the planner window, against the in-memory field
 * model and scripted dialogs. The model's calorie-selected flag gates UnDo and Calc: without it
 * they beep, show a refusal and change nothing. OptBtn_Click sets the flag and loads the level's
 * plan, UnDo reloads whichever option button is on, Done asks before ending the program, and
 * Form_Load centres the window and clears the flag. A failure thrown while a handler writes boxes
 * goes through the error trap and is reported once under the handler's signature.
 */
#include "core/Failure.h"
#include "handlers/MealsHandlers.h"
#include "handlers/MemoryFieldModel.h"
#include "handlers/WindowPlacement.h"
#include "support/PlannerFixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace corvanta {
namespace {

using test::allTexts;
using test::firstLine;
using test::ProgramEnded;
using test::ScriptedDialogs;

using HandlersTest = test::PlannerFixture;

// Each handler runs on a fresh MealsHandlers with its own dialogs, so each refusal is counted on
// its own. The shared model never had a level chosen, so its flag is still clear.
TEST_F(HandlersTest, UnDoAndCalcRefuseBeforeALevelIsChosen) {
    using Handler = void (MealsHandlers::*)();
    for (Handler handler : {&MealsHandlers::UnDo_Click, &MealsHandlers::UCalcBtn_Click}) {
        ScriptedDialogs refusals;
        MealsHandlers fresh(model, refusals, refusals);
        type("UAbreadTxtBx", "3");
        // A snapshot of every box, to show that the refusal writes nothing.
        const auto before = allTexts(model);

        (fresh.*handler)();

        EXPECT_EQ(refusals.events, (std::vector<std::string>{
                                       "beep", "box: You must make a Calorie selection first"}));
        ASSERT_EQ(refusals.shown.size(), 1U);
        EXPECT_EQ(refusals.shown[0].caption, "Corvanta");
        EXPECT_EQ(refusals.shown[0].buttons, Buttons::Ok);
        EXPECT_EQ(refusals.shown[0].icon, Icon::None);
        EXPECT_EQ(allTexts(model), before);
        EXPECT_FALSE(model.calorieSelected());
    }
}

// Loading happens without any dialog event. The level 4 bread day total is 2 + 2 + 3 + 1 = 8.
TEST_F(HandlersTest, ChoosingALevelSetsTheFlagAndLoadsItsPlanSilently) {
    chooseLevel(4);
    EXPECT_TRUE(model.calorieSelected());
    EXPECT_EQ(box("PCalTxtBx"), "1795");
    EXPECT_EQ(box("UTbreadTxTbx"), "8");
    EXPECT_TRUE(dialogs.events.empty());

    chooseLevel(8);
    EXPECT_TRUE(model.calorieSelected());
    EXPECT_EQ(box("PCalTxtBx"), "2600");
}

// The edits cover an entry box, a non-numeric value and two result boxes. UnDo must leave exactly
// what loadPlan(8) writes into an empty model, including the single space in the User result
// boxes.
TEST_F(HandlersTest, UnDoRestoresTheLevelWhoseButtonIsOn) {
    chooseLevel(2);
    chooseLevel(8);
    type("UAbreadTxtBx", "9");
    type("UTLmeatTxtBx", "abc");
    type("UCalTxtBx", "5000");
    type("UCarbTxtBx", "12");

    planner.UnDo_Click();

    MemoryFieldModel reference;
    // A separate model and handler build the reference, so nothing from this test's edits can leak
    // into it.
    MealsHandlers(reference, dialogs, dialogs).loadPlan(8);
    EXPECT_EQ(allTexts(model), allTexts(reference));
    EXPECT_EQ(box("UCalTxtBx"), " ");
    EXPECT_EQ(box("PCalTxtBx"), "2600");
    EXPECT_TRUE(model.calorieSelected());
    EXPECT_TRUE(dialogs.events.empty()) << "UnDo asks nothing";
}

TEST_F(HandlersTest, UnDoReadsTheLevelFromTheButtonsNotFromTheLastClick) {
    chooseLevel(3);
    // UnDo then loads level 6 (2235 kcal) from the button that is on, not level 3 from the last
    // click.
    model.selectOption(6); // the group's state changed without a click reaching the handler
    planner.UnDo_Click();
    EXPECT_EQ(box("PCalTxtBx"), "2235");
}

// Answering No leaves every box unchanged and the program running.
TEST_F(HandlersTest, DoneAsksAndNoChangesNothing) {
    chooseLevel(1);
    type("UNfruitTxtBx", "3");
    const auto before = allTexts(model);
    dialogs.answers = {Answer::No};

    planner.Done_Click();

    EXPECT_EQ(dialogs.events,
              (std::vector<std::string>{"beep", "box: Are you sure you want to EXIT the program"}));
    EXPECT_EQ(dialogs.shown[0].buttons, Buttons::YesNo);
    EXPECT_EQ(dialogs.shown[0].caption, "Corvanta");
    EXPECT_EQ(allTexts(model), before);
    EXPECT_FALSE(dialogs.ended);
}

// Yes ends the program, and only the one confirmation dialog is shown.
TEST_F(HandlersTest, DoneYesEndsTheProgramWithoutAnotherQuestion) {
    dialogs.answers = {Answer::Yes};
    EXPECT_THROW(planner.Done_Click(), ProgramEnded);
    EXPECT_TRUE(dialogs.ended);
    EXPECT_EQ(dialogs.shown.size(), 1U);
}

// Reports a fixed window and screen size, and records the position the handler moves the window
// to.
class FakePlacement : public WindowPlacement {
public:
    FakePlacement(double width, double height, double screenWidth, double screenHeight)
        : width_(width)
        , height_(height)
        , screenWidth_(screenWidth)
        , screenHeight_(screenHeight) {}
    double outerWidth() const override { return width_; }
    double outerHeight() const override { return height_; }
    double screenWidth() const override { return screenWidth_; }
    double screenHeight() const override { return screenHeight_; }
    void moveTo(double left, double top) override { moved = {left, top}; }

    std::optional<std::pair<double, double>> moved;

private:
    double width_, height_, screenWidth_, screenHeight_;
};

// The position is (screen − window) / 2 on each axis, e.g. (1280 − 707) / 2 = 286.5. A window
// larger than the screen gets negative offsets, such as (640 − 800) / 2 = −80, with no clamping.
TEST_F(HandlersTest, FormLoadCentresTheWindowWithoutClampingAndClearsTheFlag) {
    struct Case {
        const char* name;
        double width, height, screenWidth, screenHeight;
        double left, top;
    };
    const Case cases[] = {
        {"fits", 707, 587, 1280, 800, 286.5, 106.5},
        {"exactly as wide as the screen", 1280, 587, 1280, 800, 0, 106.5},
        {"larger than the screen", 800, 700, 640, 480, -80, -110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is set before each case, so its clearing by Form_Load can be seen.
        model.setCalorieSelected(true);
        FakePlacement placement(c.width, c.height, c.screenWidth, c.screenHeight);
        planner.Form_Load(placement);
        ASSERT_TRUE(placement.moved.has_value());
        EXPECT_DOUBLE_EQ(placement.moved->first, c.left);
        EXPECT_DOUBLE_EQ(placement.moved->second, c.top);
        EXPECT_FALSE(model.calorieSelected());
    }
    EXPECT_TRUE(dialogs.events.empty());
}

// A field model whose writes to one box fail, to drive the error trap of the handlers.
class FailingModel : public MemoryFieldModel {
public:
    // A write to the box with this exact name throws before anything is stored. The default number
    // reports as error 1001.
    std::string failingBox;
    int failureNumber = failure::kNotACountNumber;
    void setText(Field field, std::string_view text) override {
        if (field.name() == failingBox) {
            throw Failure(failureNumber, "write refused");
        }
        MemoryFieldModel::setText(field, text);
    }
};

// Both handlers load level 5 and fail at the dinner fruit Program box. The earlier breakfast bread
// box already holds 3, and the User box written just after the failing one stays empty. The flag
// is still set.
TEST(HandlerTrapTest, AFailureInsideThePlanLoaderIsReportedOnceWithTheHandlersSignature) {
    struct Case {
        const char* signature;
        // Captureless lambdas convert to this plain function pointer.
        void (*run)(MealsHandlers&, FailingModel&);
    };
    const Case cases[] = {
        {"Sub OptBtn_Click(index As Integer)",
         [](MealsHandlers& planner, FailingModel& model) {
             // The button is turned on in the model first, as a real click would do before the
             // handler runs.
             model.selectOption(5);
             planner.OptBtn_Click(5);
         }},
        {"Sub UnDo_Click()",
         [](MealsHandlers& planner, FailingModel& model) {
             // The flag is set so UnDo gets past its calorie-selection gate.
             model.setCalorieSelected(true);
             model.selectOption(5);
             planner.UnDo_Click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signature);
        FailingModel model;
        model.failingBox = "PNfruitTxtBx";
        ScriptedDialogs dialogs;
        MealsHandlers planner(model, dialogs, dialogs);
        c.run(planner, model);

        const auto reports = dialogs.errorReports();
        ASSERT_EQ(reports.size(), 1U);
        EXPECT_EQ(firstLine(reports[0]),
                  std::string("Error 1001 in ") + c.signature + " (Line = 0)");
        // The loader stopped at the failing box; the boxes before it were written.
        EXPECT_EQ(model.text(fieldNamed("PAbreadTxtBx")), "3");
        EXPECT_EQ(model.text(fieldNamed("UNfruitTxtBx")), "");
        EXPECT_TRUE(model.calorieSelected());
    }
}

// Index 11 is past the ten levels and is reported as 1099. The flag is set even so.
TEST(HandlerTrapTest, AnOptionIndexOutsideTheGroupIsReportedAndTheFlagStaysSet) {
    MemoryFieldModel model;
    ScriptedDialogs dialogs;
    MealsHandlers(model, dialogs, dialogs).OptBtn_Click(11);
    ASSERT_EQ(dialogs.errorReports().size(), 1U);
    EXPECT_EQ(firstLine(dialogs.errorReports()[0]),
              "Error 1099 in Sub OptBtn_Click(index As Integer) (Line = 0)");
    EXPECT_TRUE(model.calorieSelected());
}

// A negative failure number shows no dialog, and the flag stays set.
TEST(HandlerTrapTest, ANegativeFailureNumberShowsNoDialog) {
    FailingModel model;
    model.failingBox = "PAbreadTxtBx";
    model.failureNumber = -3;
    ScriptedDialogs dialogs;
    model.selectOption(1);
    MealsHandlers(model, dialogs, dialogs).OptBtn_Click(1);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(model.calorieSelected());
}

// UCalTxtBx is written in the summary stage, before the carbohydrate boxes. The Cancel ends the
// handler there, so PCarbTxtBx is never written.
TEST(HandlerTrapTest, CancelInTheReportEndsTheProgramAtOnce) {
    FailingModel model;
    model.failingBox = "UCalTxtBx";
    ScriptedDialogs dialogs;
    dialogs.answers = {Answer::Cancel};
    model.selectOption(1);
    EXPECT_THROW(MealsHandlers(model, dialogs, dialogs).OptBtn_Click(1), ProgramEnded);
    EXPECT_EQ(dialogs.shown.size(), 1U);
    EXPECT_EQ(model.text(fieldNamed("PCarbTxtBx")), "") << "no step after the Cancel ran";
}

} // namespace
} // namespace corvanta
