/*
 * Tests PlanCommands, the window's plan and sheet commands. It covers the menu and its keys,
 * saving a plan as a JSON file and opening it again, the title's modified mark, the question asked
 * before a changed plan is left, and files dropped on the window. Every test runs on a shown,
 * active MealsWindow whose path question is replaced by a lambda; the lambda records the question
 * and the suggested path and returns answerPath, so a test chooses the file by setting answerPath
 * first. Messages, beeps and answers go through ScriptedDialogs: the tests read its shown and
 * events lists and fill its answers. Files are written in a temporary folder that goes with the
 * fixture.
 */
#include "windows/PlanCommands.h"

#include "plans/PlanFile.h"
#include "support/Files.h"
#include "support/ScriptedDialogs.h"
#include "windows/Announcement.h"
#include "windows/MealsWindow.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

namespace corvanta {
namespace {

using test::ProgramEnded;

class PlanCommandsTest : public ::testing::Test {
protected:
    PlanCommandsTest() {
        // The path question is set in the constructor, before SetUp shows the window, so it is in
        // place for every command a test runs.
        window->plans().setAskPath(
            [this](PlanCommands::PathQuestion question, const QString& suggested) {
                asked.push_back(question);
                suggestions << suggested;
                // The lambda captures this, so answerPath is read anew at each question and a test
                // may change it between commands.
                return answerPath;
            });
    }

    QLineEdit* box(const char* name) const {
        return window->findChild<QLineEdit*>(QLatin1String(name));
    }
    void chooseLevel(int index) {
        window->findChild<QButtonGroup*>("OptBtn")->button(index)->click();
    }
    // The window loaded, shown and active, as the user has it.
    void SetUp() override {
        window->showForm();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void press(const QKeySequence& keys) { QTest::keySequence(window.get(), keys); }
    // Pairs each box's objectName with its text in findChildren order, so lists from two windows
    // built the same way compare box by box.
    QStringList allTexts() const {
        QStringList texts;
        for (const QLineEdit* each : window->findChildren<QLineEdit*>()) {
            texts << each->objectName() + "=" + each->text();
        }
        return texts;
    }
    QString write(const char* name, const QByteArray& contents) const {
        return test::writeFile(dir.filePath(QLatin1String(name)), contents);
    }
    // Chooses 1800, raises lunch's bread to 3 and saves the plan as lunch-plan.corvanta.
    QString saveLunchPlan() {
        chooseLevel(4);
        box("UNbreadTxtBx")->setText("3");
        answerPath = dir.filePath("lunch-plan.corvanta");
        // EXPECT rather than ASSERT, since gtest's ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(window->plans().save());
        return answerPath;
    }

    QTemporaryDir dir;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<MealsWindow> window = std::make_unique<MealsWindow>(dialogs, dialogs);
    QString answerPath;
    // Each question asked, in order; its size shows whether a command asked for a path at all.
    std::vector<PlanCommands::PathQuestion> asked;
    QStringList suggestions;
};

TEST_F(PlanCommandsTest, TheMenuHoldsThePlanAndSheetCommandsOutsideTheTabOrder) {
    auto* menuButton = window->findChild<QPushButton*>("MenuBtn");
    ASSERT_NE(menuButton, nullptr);
    EXPECT_EQ(menuButton->text(), "Menu");
    EXPECT_EQ(menuButton->geometry(), QRect(28, 20, 73, 29)) << "in the corner left of the strip";
    EXPECT_EQ(menuButton->focusPolicy(), Qt::NoFocus) << "no Tab stop";
    QStringList offered;
    // Separators are skipped; every other action is listed as its text followed by its shortcut.
    for (QAction* action : menuButton->menu()->actions()) {
        if (!action->isSeparator()) {
            offered << action->text() + " " + action->shortcut().toString();
        }
    }
    EXPECT_EQ(offered,
              (QStringList{"Open plan… Ctrl+O", "Save plan Ctrl+S", "Save plan as… Ctrl+Shift+S",
                           "Per meal… Ctrl+M", "Save as PDF… Ctrl+E", "Print to… Ctrl+P"}));

    // The Tab order goes round without the menu's button.
    QWidget* first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr);
    int stops = 0;
    // Tab is pressed from the first focused widget until focus comes back to it, with each stop
    // checked against the menu button; the cap of 200 ends the loop if focus never returns.
    do {
        EXPECT_NE(QApplication::focusWidget(), menuButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ++stops;
    } while (QApplication::focusWidget() != first && stops < 200);
    // One round is 2 + 1 + 50 + 2 = 55 presses of Tab.
    EXPECT_EQ(stops, 2 + 1 + 50 + 2)
        << "Print, Done, the level strip, the User grid's boxes, UnDo, Calc";

    // F10 opens the menu, as it opens a program's menu.
    QTimer::singleShot(0, [menuButton] {
        QMenu* shown = menuButton->menu();
        EXPECT_TRUE(shown->isVisible());
        shown->close();
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
}

TEST_F(PlanCommandsTest, TheWindowsKeysWorkFromABoxThatHasTheFocus) {
    // A line edit takes some control keys for its own editing (Ctrl+E moves to the end of the
    // line under X11): the window's own keys must reach the window from a box all the same.
    struct Case {
        const char* keys;
        const char* action;
    };
    const Case cases[] = {
        {"Ctrl+O", "openPlanAction"},
        {"Ctrl+S", "savePlanAction"},
        {"Ctrl+Shift+S", "savePlanAsAction"},
        {"Ctrl+E", "saveAsPdfAction"},
        {"Ctrl+P", "printToAction"},
        {"Ctrl+R", "undoAction"},
        {"F9", "calcAction"},
        {"F10", "menuAction"},
    };
    QLineEdit* focused = box("UAbreadTxtBx");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        auto* action = window->findChild<QAction*>(QLatin1String(c.action));
        ASSERT_NE(action, nullptr);
        // No level is chosen: each command refuses or finds nothing to do, and the menu is
        // closed as soon as it opens.
        int triggered = 0;
        // The counter is connected for this case only and disconnected after the keys, so no later
        // key counts here and no lambda outlives the local counter.
        const QMetaObject::Connection counting =
            QObject::connect(action, &QAction::triggered, [&triggered] { ++triggered; });
        // Focus is put in the box before each case, so every key comes from a box.
        focused->setFocus(Qt::OtherFocusReason);
        // F10 opens the menu, which waits in its own loop, so a close is queued first.
        if (QString::fromLatin1(c.action) == "menuAction") {
            QTimer::singleShot(
                0, [this] { window->findChild<QPushButton*>("MenuBtn")->menu()->close(); });
        }
        QTest::keySequence(focused, QKeySequence(QLatin1String(c.keys)));
        QObject::disconnect(counting);
        // Each key must trigger its action exactly once: it is neither kept by the line edit nor
        // run twice.
        EXPECT_EQ(triggered, 1);
    }
}

TEST_F(PlanCommandsTest, SaveThenOpenBringsBackEveryBoxAndTheTitleNamesTheFile) {
    // saveLunchPlan chose level 4 and three breads at lunch, which the JSON checks below read back
    // as 1800 and 3.
    const QString path = saveLunchPlan();
    EXPECT_EQ(window->windowTitle(), "lunch-plan.corvanta[*] - Meal Planner");
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(window->announcement().lastAnnounced(), "The plan was saved as " + path + ".");
    // The saved file is read back and parsed as a JSON object.
    const QJsonObject saved = QJsonDocument::fromJson([&] {
                                  QFile file(path);
                                  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
                                  return file.readAll();
                              }())
                                  .object();
    EXPECT_EQ(saved.value("level").toInt(), 1800);
    EXPECT_EQ(saved.value("servings")["lunch"]["bread"].toInt(), 3);
    EXPECT_FALSE(saved.value("saved").toString().isEmpty()) << "when it was saved";

    // Calc runs after the save, so the boxes compared below are the calculated ones, and opening
    // the file must give the same texts.
    window->findChild<QPushButton*>("UCalcBtn")->click();
    const QStringList calculated = allTexts();

    // Another window opens the file: every box as it was after Calc.
    test::ScriptedDialogs otherDialogs;
    // A second window with its own dialogs opens the file, so nothing carries over in memory.
    MealsWindow other(otherDialogs, otherDialogs);
    ASSERT_TRUE(other.plans().openFile(path));
    QStringList reopened;
    for (const QLineEdit* each : other.findChildren<QLineEdit*>()) {
        reopened << each->objectName() + "=" + each->text();
    }
    EXPECT_EQ(reopened, calculated);
    EXPECT_TRUE(other.isOptionOn(4));
    EXPECT_EQ(other.windowTitle(), "lunch-plan.corvanta[*] - Meal Planner");
    EXPECT_EQ(other.announcement().lastAnnounced(), "Plan opened: lunch-plan, 1800 kcal");
    EXPECT_TRUE(otherDialogs.shown.empty());
}

TEST_F(PlanCommandsTest, TheTitleMarksChangesUntilTheyAreSavedOrUndone) {
    const QString path = saveLunchPlan();
    // Any box changed marks the title.
    box("UAfatTxtBx")->setText("4");
    EXPECT_TRUE(window->isWindowModified());
    box("UAfatTxtBx")->setText("1");
    EXPECT_FALSE(window->isWindowModified()) << "back as the file holds it";
    // Level 5 is the one read back from the file below as 2000.
    chooseLevel(5);
    EXPECT_TRUE(window->isWindowModified()) << "another level";
    press(QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_FALSE(window->isWindowModified());
    // Only the first save, inside saveLunchPlan, asked for a path.
    EXPECT_EQ(asked.size(), 1U) << "Save writes to the plan's own file without asking";
    EXPECT_EQ(QJsonDocument::fromJson([&] {
                  QFile file(path);
                  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
                  return file.readAll();
              }())
                  .object()
                  .value("level")
                  .toInt(),
              2000);
}

TEST_F(PlanCommandsTest, SaveRefusesAsPrintDoesAndNamesABoxWithoutACount) {
    answerPath = dir.filePath("never.corvanta");
    // With no level chosen, Save is refused as Print is, with a beep and the empty-boxes message.
    press(QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(dialogs.events, (std::vector<std::string>{"beep", "box: The boxes are EMPTY !!!"}));
    EXPECT_TRUE(asked.empty()) << "refused before any file dialog";

    chooseLevel(4);
    dialogs.events.clear();
    // "1,5x" is no number of servings.
    box("UPfruitTxtBx")->setText("1,5x");
    press(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    // shown was not cleared, so it holds the earlier refusal's message and this one.
    ASSERT_EQ(dialogs.shown.size(), 2U);
    EXPECT_EQ(dialogs.shown.back().text,
              "The plan was not saved: the Fruit box of Dinner holds no number of servings.");
    EXPECT_FALSE(QFile::exists(answerPath));
    EXPECT_EQ(window->windowTitle(), "Meal Planner") << "no plan is kept";
    EXPECT_EQ(window->focusWidget(), box("UPfruitTxtBx")) << "the box to put right";
    // Save as asked for a path before it refused, suggesting a name made from the 1800 kcal level;
    // value(0) gives an empty string if nothing was asked, so the check fails rather than reading
    // out of range.
    EXPECT_TRUE(suggestions.value(0).endsWith("/meal-plan-1800kcal.corvanta"))
        << suggestions.value(0).toStdString();
}

TEST_F(PlanCommandsTest, APlanThatCannotBeWrittenSaysWhyAndKeepsItsChangesAndItsFile) {
    const QString kept = saveLunchPlan();
    // The file's bytes are kept, to show that a failed save as leaves it untouched.
    const QByteArray before = [&kept] {
        QFile file(kept);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }();
    box("UNbreadTxtBx")->setText("4");
    ASSERT_TRUE(window->isWindowModified());
    struct Case {
        QString path;
        const char* why;
    };
    // A folder, then a path in a folder that does not exist; for the second only the start of the
    // message is checked, so its reason is not pinned down.
    const Case cases[] = {
        {dir.path(), "it is a folder"},
        {dir.filePath("no-such-folder/plan.corvanta"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        answerPath = c.path;
        dialogs.shown.clear();
        EXPECT_FALSE(window->plans().saveAs());
        ASSERT_EQ(dialogs.shown.size(), 1U);
        const std::string said = dialogs.shown[0].text;
        EXPECT_TRUE(said.starts_with("The plan could not be saved as " + c.path.toStdString() +
                                     ": " + c.why))
            << said;
        EXPECT_TRUE(window->isWindowModified()) << "the change is still not saved";
        // The title keeps the old file's name: a failed save as does not move the plan to the new
        // path.
        EXPECT_EQ(window->windowTitle(), "lunch-plan.corvanta[*] - Meal Planner");
    }
    // The failed save did not create the missing folder.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("no-such-folder")));
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before) << "the kept file as it was";
}

TEST_F(PlanCommandsTest, ABadFileGetsOneMessageAndTheWindowKeepsWhatItHad) {
    // A level and a changed box, which a failed open must both leave in place.
    chooseLevel(7);
    box("UNfatTxtBx")->setText("5");
    const QStringList before = allTexts();
    // The format is the right one, but version 9 is above the version this program reads.
    const QString bad = write("bad.corvanta", R"({"format": "corvanta-meal-plan", "version": 9})");
    answerPath = bad;
    press(QKeySequence(QStringLiteral("Ctrl+O")));
    ASSERT_EQ(dialogs.shown.size(), 1U);
    EXPECT_EQ(dialogs.shown[0].text,
              ("The plan " + bad +
               " could not be opened: it is written in version 9 of the plan "
               "format, and this Corvanta reads version 1 and older. A newer "
               "Corvanta opens it.")
                  .toStdString());
    // Every box, the level and the title are as they were before the open.
    EXPECT_EQ(allTexts(), before);
    EXPECT_TRUE(window->isOptionOn(7));
    EXPECT_EQ(window->windowTitle(), "Meal Planner");
}

TEST_F(PlanCommandsTest, LeavingAChangedPlanAsksSaveDiscardOrCancel) {
    // Each case gives the answer to the leave question, whether done() ended the program and
    // whether the change reached the file.
    struct Case {
        Answer answer;
        bool ends;
        bool savedAgain;
    };
    const Case cases[] = {
        {Answer::Cancel, false, false},
        {Answer::Discard, true, false},
        {Answer::Save, true, true},
    };
    saveLunchPlan();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // Each case starts with a change that is not yet saved.
        box("UAbreadTxtBx")->setText("6");
        dialogs.shown.clear();
        dialogs.answers = {c.answer};
        bool ended = false;
        // Ending the program comes as a ProgramEnded exception, caught so the loop goes on with
        // the same window.
        try {
            window->done();
        } catch (const ProgramEnded&) {
            ended = true;
        }
        ASSERT_EQ(dialogs.shown.size(), 1U);
        EXPECT_EQ(dialogs.shown[0].buttons, Buttons::SaveDiscardCancel);
        EXPECT_EQ(dialogs.shown[0].text, "The plan lunch-plan.corvanta has changes that are not "
                                         "saved. Save them before you leave it?");
        EXPECT_EQ(ended, c.ends);
        // Only Save clears the mark; after Cancel or Discard the change is still unsaved in the
        // window.
        EXPECT_EQ(window->isWindowModified(), !c.savedAgain);
        // After Cancel and Discard the box is changed again before the next case; after Save the
        // file holds 6 and the plan is unchanged.
        if (!c.savedAgain) {
            box("UAbreadTxtBx")->setText("2");
        }
    }

    // Unchanged, Done asks its own question.
    EXPECT_FALSE(window->isWindowModified());
    dialogs.shown.clear();
    window->done();
    ASSERT_EQ(dialogs.shown.size(), 1U);
    EXPECT_EQ(dialogs.shown[0].text, "Are you sure you want to EXIT the program");
}

TEST_F(PlanCommandsTest, OpeningAnotherPlanAsksFirstAndCancelKeepsTheChanges) {
    saveLunchPlan();
    box("UAbreadTxtBx")->setText("6");
    QString other = dir.filePath("other.corvanta");
    {
        // A second window, sharing the fixture's dialogs, saves a plan at level index 1; its scope
        // ends before the main window opens the file.
        MealsWindow second(dialogs, dialogs);
        second.findChild<QButtonGroup*>("OptBtn")->button(1)->click();
        second.plans().setAskPath(
            [&](PlanCommands::PathQuestion, const QString&) { return other; });
        ASSERT_TRUE(second.plans().save());
    }
    dialogs.shown.clear();
    // Cancel at the question about unsaved changes makes openFile return false and keeps the box
    // and the level.
    dialogs.answers = {Answer::Cancel};
    EXPECT_FALSE(window->plans().openFile(other));
    EXPECT_EQ(box("UAbreadTxtBx")->text(), "6");
    EXPECT_TRUE(window->isOptionOn(4));

    // Discard drops the change, and the file opens with its level and its name in the title.
    dialogs.answers = {Answer::Discard};
    EXPECT_TRUE(window->plans().openFile(other));
    EXPECT_TRUE(window->isOptionOn(1));
    EXPECT_EQ(window->windowTitle(), "other.corvanta[*] - Meal Planner");
}

TEST_F(PlanCommandsTest, AFileDroppedOnTheWindowOrABoxOpensAsAPlan) {
    // The file is built from a DayPlan: level 2, shown as 1400 kcal when opened, named Weekend,
    // with 4 fat servings at lunch.
    const QString path = write("dropped.corvanta", [] {
        DayPlan plan;
        plan.level = 2;
        plan.name = "Weekend";
        plan.count(MealSlot::Lunch, FoodGroup::Fat) = 4;
        return planToJson(plan);
    }());
    // The same file is dropped first on the window and then on a box, which as a line edit also
    // takes drops of text.
    for (QWidget* target :
         {static_cast<QWidget*>(window.get()), static_cast<QWidget*>(box("UNbreadTxtBx"))}) {
        SCOPED_TRACE(target->objectName().toStdString());
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        // The data also carries the path as text, so a box that pasted dropped text would show the
        // path; the check on UNbreadTxtBx shows that it did not.
        data.setText(path);
        // The drag must be accepted on entering, or the drop is not offered at all.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        EXPECT_TRUE(drop.isAccepted());
        // The wait ends when the title names the file, and fails after 5 seconds.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return window->windowTitle() == "dropped.corvanta[*] - Meal Planner"; }, 5000))
            << "opened once the drop is over";
        EXPECT_EQ(box("UNfatTxtBx")->text(), "4");
        EXPECT_EQ(box("UNbreadTxtBx")->text(), "0") << "the file's name did not go into the box";
        EXPECT_EQ(window->announcement().lastAnnounced(), "Plan opened: Weekend, 1400 kcal");
        // The title is reset so the next drop's wait cannot pass on the title the first drop left.
        window->setWindowTitle("Meal Planner");
    }
}

} // namespace
} // namespace corvanta
