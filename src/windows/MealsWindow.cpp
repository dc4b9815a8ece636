#include "windows/MealsWindow.h"

#include "core/Translation.h"
#include "windows/Announcement.h"
#include "windows/Colours.h"
#include "windows/Fonts.h"
#include "windows/QtWindowPlacement.h"
#include "windows/TwipsRect.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <optional>

namespace corvanta {
namespace {

// The longest text whose edits a box can undo.
constexpr qsizetype kLongestUndoableText = 4096;

const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);

// A control's place in twips, relative to its window or frame.
struct Place {
    int left;
    int top;
    int width;
    int height;

    QRect pixels() const { return rectFromTwips(left, top, width, height); }
};

// A control with a caption: its name, caption and place.
struct Control {
    const char* name;
    const char* caption;
    Place place;
};

// Controls placed directly on the window.
constexpr Control kPrintButton{
    "Print", QT_TRANSLATE_NOOP("MealsWindow", "Print"), {9000, 120, 1095, 435}};
constexpr Control kDoneButton{
    "Done", QT_TRANSLATE_NOOP("MealsWindow", "Done"), {9000, 780, 1095, 435}};
constexpr Control kStripHeading{
    "Label11",
    QT_TRANSLATE_NOOP("MealsWindow", "Select Your Daily Calorie Intake"),
    {3300, 60, 3135, 255}};
constexpr Control kStripFrame{"Frame1", "", {1920, 300, 6075, 795}};
constexpr Control kProgramFrame{
    "PFrame", QT_TRANSLATE_NOOP("MealsWindow", "Program"), {420, 1440, 9555, 2595}};
constexpr Control kUserFrame{
    "UFrame", QT_TRANSLATE_NOOP("MealsWindow", "User"), {420, 4140, 9555, 4035}};

// The column headings above the Program frame, which serve both grids.
constexpr std::array<Control, kColumns.size()> kColumnHeadings{{
    {"BreakfastLbl", QT_TRANSLATE_NOOP("MealsWindow", "Breakfast"), {1500, 1200, 1095, 255}},
    {"LunchLbl", QT_TRANSLATE_NOOP("MealsWindow", "Lunch"), {2880, 1200, 735, 255}},
    {"DinnerLbl", QT_TRANSLATE_NOOP("MealsWindow", "Dinner"), {3960, 1200, 855, 255}},
    {"SnackLbl", QT_TRANSLATE_NOOP("MealsWindow", "Snack"), {5100, 1200, 795, 255}},
    {"Label12", QT_TRANSLATE_NOOP("MealsWindow", "Total"), {6360, 1200, 675, 255}},
}};

// The calorie-level strip inside Frame1: label i and option button i, 600 twips apart.
constexpr int kLevelSpacing = 600;
constexpr Place kFirstLevelLabel{120, 180, 435, 255};
constexpr Place kFirstLevelOption{240, 420, 255, 255};

// Grid geometry, the same in both frames: the left edge of each column's boxes (breakfast,
// lunch, dinner, snack, day total), the boxes' size, and the rows 360 twips apart.
constexpr std::array<int, kColumns.size()> kColumnLeft{1500, 2640, 3780, 4920, 6060};
constexpr int kBoxWidth = 375;
constexpr int kBoxHeight = 360;
constexpr int kFirstRowTop = 300;

constexpr int rowTop(std::size_t row) {
    return kFirstRowTop + kBoxHeight * static_cast<int>(row);
}

// The User grid's rows: the row label's name, left edge and width. The labels stand 60 below
// their row's top, are 255 high and all end at 1455.
struct UserRow {
    FoodGroup group;
    const char* label;
    int labelLeft;
    int labelWidth;
};

constexpr std::array<UserRow, kFoodGroups.size()> kUserRows{{
    {FoodGroup::Bread, "UseBSLbl", 240, 1215},
    {FoodGroup::LeanMeat, "UseLMLbl", 420, 1035},
    {FoodGroup::MediumFatMeat, "Label16", 120, 1335},
    {FoodGroup::HighFatMeat, "Label15", 120, 1335},
    {FoodGroup::Vegetable, "UseVLbl", 480, 975},
    {FoodGroup::Fruit, "UseFRLbl", 1020, 435},
    {FoodGroup::SkimMilk, "UseSMLbl", 480, 975},
    {FoodGroup::LowFatMilk, "Label14", 420, 1035},
    {FoodGroup::WholeMilk, "Label13", 360, 1095},
    {FoodGroup::Fat, "UseFLbl", 1020, 435},
}};

// The Program grid's rows: the row label's name and top. The labels stand at left 120, 1275
// wide and 255 high, right-aligned; the fats label is level with its boxes.
struct ProgramRow {
    PlanRow row;
    const char* label;
    int labelTop;
};

constexpr std::array<ProgramRow, kPlanRows.size()> kProgramRows{{
    {PlanRow::Bread, "ProBSLbl", 360},
    {PlanRow::Meat, "ProLMLbl", 720},
    {PlanRow::Vegetable, "ProVLbl", 1080},
    {PlanRow::Fruit, "ProFRLbl", 1440},
    {PlanRow::Milk, "ProSMLbl", 1800},
    {PlanRow::Fat, "ProFLbl", 2100},
}};
constexpr int kProgramLabelLeft = 120;
constexpr int kProgramLabelWidth = 1275;
constexpr int kLabelHeight = 255;
constexpr int kUserLabelDrop = 60;

// The result area of a frame: the "Percent of calories" label, then per result its label and
// its box.
struct ResultLine {
    Result result;
    Control label;
    Place box;
};

struct ResultArea {
    Control percent;
    std::array<ResultLine, kResults.size()> lines;
};

constexpr ResultArea kUserResults{
    {"UPercentLBL",
     QT_TRANSLATE_NOOP("MealsWindow", "Percent of calories"),
     {7260, 1440, 1755, 255}},
    {{
        {Result::Calories,
         {"UCalorieLbl", QT_TRANSLATE_NOOP("MealsWindow", "Calories"), {7200, 960, 795, 255}},
         {8100, 900, 915, 360}},
        {Result::Carbohydrate,
         {"UCarbLbl", QT_TRANSLATE_NOOP("MealsWindow", "Carbs"), {7500, 1860, 615, 255}},
         {8280, 1800, 495, 375}},
        {Result::Protein,
         {"UProteinLbl", QT_TRANSLATE_NOOP("MealsWindow", "Proteins"), {7320, 2340, 795, 255}},
         {8280, 2280, 495, 375}},
        {Result::Fat,
         {"UFatLbl", QT_TRANSLATE_NOOP("MealsWindow", "Fats"), {7680, 2820, 435, 255}},
         {8280, 2760, 495, 375}},
    }},
};

constexpr ResultArea kProgramResults{
    {"PPercentLbl",
     QT_TRANSLATE_NOOP("MealsWindow", "Percent of calories"),
     {7260, 840, 1755, 255}},
    {{
        {Result::Calories,
         {"PCalorieLbl", QT_TRANSLATE_NOOP("MealsWindow", "Calories"), {7140, 300, 795, 255}},
         {8040, 240, 915, 360}},
        {Result::Carbohydrate,
         {"PCarbLbl", QT_TRANSLATE_NOOP("MealsWindow", "Carbs"), {7500, 1260, 615, 255}},
         {8280, 1200, 495, 375}},
        {Result::Protein,
         {"PProteinLbl", QT_TRANSLATE_NOOP("MealsWindow", "Proteins"), {7320, 1740, 795, 255}},
         {8280, 1680, 495, 375}},
        {Result::Fat,
         {"PFatLbl", QT_TRANSLATE_NOOP("MealsWindow", "Fats"), {7680, 2220, 435, 255}},
         {8280, 2160, 495, 375}},
    }},
};

// The User frame's command buttons.
constexpr Control kCalcButton{
    "UCalcBtn", QT_TRANSLATE_NOOP("MealsWindow", "Calc"), {7020, 3480, 735, 375}};
constexpr Control kUnDoButton{
    "UnDo", QT_TRANSLATE_NOOP("MealsWindow", "UnDo"), {8460, 3480, 735, 375}};

// The keyboard order over the User grid: the meal boxes of the six main rows row by row, then
// their day totals, then the four remaining rows with their day totals.
constexpr std::array kMainRows{FoodGroup::Bread, FoodGroup::LeanMeat, FoodGroup::Vegetable,
                               FoodGroup::Fruit, FoodGroup::SkimMilk, FoodGroup::Fat};
constexpr std::array kLastRows{FoodGroup::WholeMilk, FoodGroup::LowFatMilk, FoodGroup::HighFatMeat,
                               FoodGroup::MediumFatMeat};

QFont windowFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(9.75);
    // Set explicitly so that a control inside a bold frame does not inherit the bold.
    font.setBold(false);
    font.setItalic(false);
    return font;
}

QFont windowFont(bool bold, bool italic) {
    QFont font = windowFont();
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// The boxes' figures need no complex-script shaping: laid out without it, a rewrite of the
// 88 boxes costs a third less, and digits look the same.
QFont boxFont() {
    QFont font = windowFont();
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QFont arialBold() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    font.setItalic(false);
    return font;
}

QString toQString(const char* latin1) {
    return QString::fromLatin1(latin1);
}

// A fixed text of the window in the user's language.
QString windowText(const char* text) {
    return QCoreApplication::translate("MealsWindow", text);
}

// A label of the food groups and meals (English in the core) in the user's language.
QString vocabulary(const char* context, std::string_view english) {
    return QCoreApplication::translate(context, std::string(english).c_str());
}

QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QLabel* addLabel(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                 const QFont& font, std::optional<QColor> colour = std::nullopt,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(toQString(name));
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(alignment);
    if (colour) {
        setTextColour(label, *colour);
    }
    return label;
}

QLabel* addLabel(QWidget* parent, const Control& control, const QFont& font,
                 std::optional<QColor> colour = std::nullopt) {
    return addLabel(parent, control.name, windowText(control.caption), control.place.pixels(), font,
                    colour);
}

QPushButton* addButton(QWidget* parent, const Control& control) {
    auto* button = new QPushButton(windowText(control.caption), parent);
    button->setObjectName(toQString(control.name));
    button->setGeometry(control.place.pixels());
    button->setFont(arialBold());
    button->setAutoDefault(false);
    return button;
}

QGroupBox* addFrame(QWidget* parent, const Control& control) {
    auto* frame =
        new QGroupBox(control.caption[0] != '\0' ? windowText(control.caption) : QString(), parent);
    frame->setObjectName(toQString(control.name));
    frame->setGeometry(control.place.pixels());
    return frame;
}

// Display boxes take no focus and no typing, and the program writes them. Read-only rather
// than disabled, so that screen readers present them as readable; grey like the window, so
// that they look like the display fields they are, with the figures dark.
void makeDisplayOnly(QLineEdit* box) {
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    QPalette palette = box->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Window));
        palette.setColor(group, QPalette::Text, kBlack);
    }
    box->setPalette(palette);
}

QString gridName(Grid grid) {
    return grid == Grid::User ? QCoreApplication::translate("MealsWindow", "User")
                              : QCoreApplication::translate("MealsWindow", "Program");
}

// Whether the box's text is the given UTF-8 text, compared without converting where both are
// plain ASCII.
bool shows(const QString& shown, std::string_view text) {
    if (shown.size() != static_cast<qsizetype>(text.size())) {
        // An ASCII text has as many characters as bytes; any other compares converted.
        const bool ascii = std::all_of(text.begin(), text.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        return !ascii &&
               shown == QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[static_cast<std::size_t>(i)]);
        if (byte >= 0x80) {
            return shown == QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        }
        if (shown[i].unicode() != byte) {
            return false;
        }
    }
    return true;
}

QRect gridBox(MealSlot column, std::size_t row) {
    return rectFromTwips(kColumnLeft.at(indexOf(column)), rowTop(row), kBoxWidth, kBoxHeight);
}

// The Program grid as F6 reaches it: the grid's columns, then its result figures as one more
// column.
constexpr int kFiguresColumn = static_cast<int>(kColumns.size());

int paneRows(int column) {
    return static_cast<int>(column == kFiguresColumn ? kResults.size() : kProgramRows.size());
}

Field paneField(PanePlace place) {
    const auto row = static_cast<std::size_t>(place.row);
    return place.column == kFiguresColumn
               ? Field::result(Grid::Program, kResults.at(row))
               : Field::program(kColumns.at(static_cast<std::size_t>(place.column)),
                                kProgramRows.at(row).row);
}

} // namespace

MealsWindow::MealsWindow(Dialogs& dialogs, Program& program, QWidget* parent)
    : FormWindow(parent, Qt::Window)
    , marks_(QLocale().decimalPoint() == QLatin1String(",") ? DecimalMarks::PointOrComma
                                                            : DecimalMarks::Point)
    , handlers_(*this, dialogs, program, marks_) {
    setObjectName(QStringLiteral("Meals"));
    setWindowTitle(QCoreApplication::translate("MealsWindow", "Meal Planner"));
    setFont(windowFont());
    // The controls stand on a page of the window's size, in a scroll area that shows all of it
    // where the screen has room, and scrolls where a large scale leaves too little.
    page_ = new QWidget;
    page_->setFixedSize(pixelsFromTwips(10425), pixelsFromTwips(8370));
    auto* scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidget(page_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller);
    // A fixed size: the controls keep their places whatever the window's size, and tiling window
    // managers float a window of fixed size instead of squeezing it and cutting controls off.
    setFixedSize(page_->size());

    buildTopControls();

    QGroupBox* programFrame = addFrame(page_, kProgramFrame);
    setBackgroundColour(programFrame, kSilver);
    setTextColour(programFrame, kBlack);
    QGroupBox* userFrame = addFrame(page_, kUserFrame);
    setTextColour(userFrame, kBlue);
    for (QGroupBox* frame : {programFrame, userFrame}) {
        frame->setFont(windowFont(true, false));
    }

    buildProgramGrid(programFrame);
    buildResults(programFrame, Grid::Program);
    buildUserGrid(userFrame);
    buildResults(userFrame, Grid::User);
    calc_ = addButton(userFrame, kCalcButton);
    undo_ = addButton(userFrame, kUnDoButton);

    buildTabOrder();
    buildSheetActions();
    buildProgramPane();
    // A translation's captions may be longer than the English ones the window was laid out for.
    shrinkCaptionsToFit(page_);

    // The handlers run as they are, the screen reader told only of the box that has the focus;
    // after them, it hears the figures they wrote.
    announcement_ = new Announcement(this);
    connect(options_, &QButtonGroup::idClicked, this, [this](int index) {
        {
            const QuietBoxes quiet;
            handlers_.OptBtn_Click(index);
        }
        announcement_->announce(summary(Grid::Program));
    });
    connect(undo_, &QPushButton::clicked, this, [this] {
        {
            const QuietBoxes quiet;
            handlers_.UnDo_Click();
        }
        if (calorieSelected_) {
            announcement_->announce(
                QCoreApplication::translate("MealsWindow", "User grid back to the plan. %1")
                    .arg(summary(Grid::Program)));
        }
    });
    connect(calc_, &QPushButton::clicked, this, [this] {
        {
            const QuietBoxes quiet;
            handlers_.UCalcBtn_Click();
        }
        if (calorieSelected_) {
            announcement_->announce(summary(Grid::User));
        }
    });
    connect(done_, &QPushButton::clicked, this, [this] { handlers_.Done_Click(); });
    connect(print_, &QPushButton::clicked, this, [this] {
        if (printCommand_) {
            printCommand_();
        }
    });
    // Closing the window from its title bar asks the Done question.
    setCloseHandler([this] { handlers_.Done_Click(); });
    // Return and Enter press the focused command button, as Space does.
    for (QPushButton* button : {print_, done_, calc_, undo_}) {
        button->installEventFilter(this);
    }
}

void MealsWindow::buildSheetActions() {
    auto* printTo = new QAction(QCoreApplication::translate("MealsWindow", "Print to…"), this);
    printTo->setObjectName(QStringLiteral("printToAction"));
    printTo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(printTo, &QAction::triggered, this, [this] {
        if (printToCommand_) {
            printToCommand_();
        }
    });
    auto* saveAs = new QAction(QCoreApplication::translate("MealsWindow", "Save as PDF…"), this);
    saveAs->setObjectName(QStringLiteral("saveAsPdfAction"));
    saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(saveAs, &QAction::triggered, this, [this] {
        if (saveAsPdfCommand_) {
            saveAsPdfCommand_();
        }
    });
    // The shortcuts work anywhere in the window; the Print button's menu lists them.
    for (QAction* action : {printTo, saveAs}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        print_->addAction(action);
    }
    print_->setContextMenuPolicy(Qt::ActionsContextMenu);
    const QString more = QCoreApplication::translate(
        "MealsWindow",
        "Ctrl+P prints to another printer or a PDF file; Ctrl+Shift+S saves the sheet as PDF.");
    print_->setToolTip(
        QCoreApplication::translate("MealsWindow", "Prints the sheet on the default printer.") +
        QLatin1Char('\n') + more);
    print_->setAccessibleDescription(more);
}

int MealsWindow::chosenLevel() const {
    const int level = options_->checkedId();
    return level > 0 ? level : 0;
}

void MealsWindow::buildProgramPane() {
    for (int column = 0; column <= kFiguresColumn; ++column) {
        for (int row = 0; row < paneRows(column); ++row) {
            box(paneField({row, column}))->installEventFilter(this);
        }
    }
    // F6, the desktop's key for the next pane, moves the focus into the Program grid, where the
    // arrow keys move from cell to cell, and back to where it was. The grid's boxes stay out of
    // the Tab order and take no focus from a click.
    auto* pane = new QAction(QCoreApplication::translate("MealsWindow", "Program grid"), this);
    pane->setObjectName(QStringLiteral("programPaneAction"));
    pane->setShortcuts({QKeySequence(Qt::Key_F6), QKeySequence(Qt::SHIFT | Qt::Key_F6)});
    pane->setShortcutContext(Qt::WindowShortcut);
    connect(pane, &QAction::triggered, this, [this] {
        if (panePlace(QApplication::focusWidget())) {
            leaveProgramPane();
        } else {
            enterProgramPane();
        }
    });
    addAction(pane);
}

std::optional<PanePlace> MealsWindow::panePlace(const QWidget* widget) const {
    for (int column = 0; column <= kFiguresColumn; ++column) {
        for (int row = 0; row < paneRows(column); ++row) {
            if (box(paneField({row, column})) == widget) {
                return PanePlace{row, column};
            }
        }
    }
    return std::nullopt;
}

void MealsWindow::enterProgramPane() {
    paneReturn_ = QApplication::focusWidget();
    QLineEdit* cell = paneLast_ != nullptr ? paneLast_.data() : box(paneField({0, 0}));
    // Not a reason that selects the box's text: a screen reader would speak the selected figure
    // before the box's name.
    cell->setFocus(Qt::OtherFocusReason);
}

void MealsWindow::leaveProgramPane() {
    QWidget* back = paneReturn_ != nullptr ? paneReturn_.data() : print_;
    back->setFocus(Qt::ShortcutFocusReason);
}

bool MealsWindow::moveInProgramPane(PanePlace from, int key) {
    PanePlace to = from;
    switch (key) {
    case Qt::Key_Left:
        to.column = std::max(from.column - 1, 0);
        break;
    case Qt::Key_Right:
        to.column = std::min(from.column + 1, kFiguresColumn);
        break;
    case Qt::Key_Up:
        to.row = std::max(from.row - 1, 0);
        break;
    case Qt::Key_Down:
        to.row = std::min(from.row + 1, paneRows(from.column) - 1);
        break;
    case Qt::Key_Home:
        to.column = 0;
        break;
    case Qt::Key_End:
        to.column = kFiguresColumn;
        break;
    default:
        return false;
    }
    // A row below the last figure reaches the last figure.
    to.row = std::min(to.row, paneRows(to.column) - 1);
    box(paneField(to))->setFocus(Qt::OtherFocusReason);
    return true;
}

bool MealsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box != nullptr && panePlace(box)) {
            paneLast_ = box;
        }
        // A screen reader reads the box's figure as its description, after its name.
        if (box != nullptr && box->accessibleDescription() != box->text().trimmed()) {
            box->setAccessibleDescription(box->text().trimmed());
        }
        // A box reached by Tab selects its text, so that typing replaces it; selected at once, a
        // screen reader would speak the figure before the box's name. It is selected just after
        // the box has the focus instead.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (box != nullptr && !box->isReadOnly() &&
            (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
             reason == Qt::ShortcutFocusReason)) {
            QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
            QApplication::sendEvent(box, &plain);
            QTimer::singleShot(0, box, [box] {
                if (box->hasFocus()) {
                    box->selectAll();
                }
            });
            return true;
        }
    }
    if (event->type() != QEvent::KeyPress) {
        return FormWindow::eventFilter(watched, event);
    }
    const auto* press = static_cast<QKeyEvent*>(event);
    const int key = press->key();
    const bool plain = (press->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;

    // Return and Enter press the focused command button, as Space does.
    if (auto* button = qobject_cast<QPushButton*>(watched);
        button != nullptr && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        button->click();
        return true;
    }

    // The level strip: the arrow keys, Home and End choose a level, whether or not one is
    // chosen yet, and the plan loads as on a click.
    if (auto* option = qobject_cast<QRadioButton*>(watched); option != nullptr && plain) {
        const int focused = options_->id(option);
        int level = 0;
        switch (key) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            level = std::min(focused + 1, kLastLevel);
            break;
        case Qt::Key_Left:
        case Qt::Key_Up:
            level = std::max(focused - 1, kFirstLevel);
            break;
        case Qt::Key_Home:
            level = kFirstLevel;
            break;
        case Qt::Key_End:
            level = kLastLevel;
            break;
        default:
            return FormWindow::eventFilter(watched, event);
        }
        QAbstractButton* chosen = options_->button(level);
        if (focused > 0 && chosen != nullptr && !(chosen->isChecked() && level == focused)) {
            chosen->setFocus(Qt::TabFocusReason);
            chosen->click();
        }
        return true;
    }

    // The Program grid: arrows move between its cells; Escape and Tab leave it.
    if (const std::optional<PanePlace> place = panePlace(qobject_cast<QLineEdit*>(watched))) {
        if (key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            leaveProgramPane();
            return true;
        }
        if (plain && moveInProgramPane(*place, key)) {
            return true;
        }
    }
    return FormWindow::eventFilter(watched, event);
}

QString MealsWindow::summary(Grid grid) const {
    auto figure = [this, grid](Result result) {
        const QString shown = box(Field::result(grid, result))->text().trimmed();
        // A share of 0 shows as an empty box.
        return shown.isEmpty() ? QStringLiteral("0") : shown;
    };
    return QCoreApplication::translate("MealsWindow",
                                       "%1: %2 calories; carbs %3, proteins %4, fats %5 percent")
        .arg(gridName(grid), figure(Result::Calories), figure(Result::Carbohydrate),
             figure(Result::Protein), figure(Result::Fat));
}

void MealsWindow::buildTopControls() {
    print_ = addButton(page_, kPrintButton);
    done_ = addButton(page_, kDoneButton);
    addLabel(page_, kStripHeading, arialBold());
    buildCalorieStrip(addFrame(page_, kStripFrame));
    for (const Control& heading : kColumnHeadings) {
        addLabel(page_, heading, windowFont(true, true), kBlack);
    }
}

void MealsWindow::buildCalorieStrip(QWidget* strip) {
    // Screen readers name the strip by its heading when the focus enters it.
    strip->setAccessibleName(windowText(kStripHeading.caption));
    options_ = new QButtonGroup(this);
    options_->setObjectName(QStringLiteral("OptBtn"));
    options_->setExclusive(true);
    for (int index = kFirstLevel; index <= kLastLevel; ++index) {
        const int offset = kLevelSpacing * (index - kFirstLevel);
        const QString kcal = QString::number(dailyTargetKcal(index));
        const Place label = kFirstLevelLabel;
        QLabel* caption =
            addLabel(strip, qPrintable(QStringLiteral("Label%1").arg(index)), kcal,
                     rectFromTwips(label.left + offset, label.top, label.width, label.height),
                     windowFont(), kBlue);
        const Place button = kFirstLevelOption;
        auto* option = new QRadioButton(strip);
        option->setObjectName(QStringLiteral("OptBtn"));
        option->setGeometry(
            rectFromTwips(button.left + offset, button.top, button.width, button.height));
        // The button's name says the level once; the label above it is for the eye.
        option->setAccessibleName(QCoreApplication::translate("MealsWindow", "%1 kcal").arg(kcal));
        caption->setAccessibleName(QString());
        option->installEventFilter(this);
        options_->addButton(option, index);
    }
}

void MealsWindow::buildUserGrid(QGroupBox* frame) {
    for (std::size_t row = 0; row < kUserRows.size(); ++row) {
        const UserRow& line = kUserRows.at(row);
        const QString caption = vocabulary("FoodGroup", userLabel(line.group));
        addLabel(frame, line.label, caption,
                 rectFromTwips(line.labelLeft, rowTop(row) + kUserLabelDrop, line.labelWidth,
                               kLabelHeight),
                 windowFont(), kBlue);
        for (MealSlot column : kColumns) {
            addBox(frame, Field::user(column, line.group), gridBox(column, row),
                   QCoreApplication::translate("MealsWindow", "%1, %2, %3")
                       .arg(gridName(Grid::User), vocabulary("MealSlot", columnLabel(column)),
                            caption));
        }
    }
}

void MealsWindow::buildProgramGrid(QGroupBox* frame) {
    for (std::size_t row = 0; row < kProgramRows.size(); ++row) {
        const ProgramRow& line = kProgramRows.at(row);
        const QString caption = vocabulary("FoodGroup", programLabel(line.row));
        addLabel(frame, line.label, caption,
                 rectFromTwips(kProgramLabelLeft, line.labelTop, kProgramLabelWidth, kLabelHeight),
                 windowFont(), kBlack, Qt::AlignRight | Qt::AlignTop);
        for (MealSlot column : kColumns) {
            addBox(frame, Field::program(column, line.row), gridBox(column, row),
                   QCoreApplication::translate("MealsWindow", "%1, %2, %3")
                       .arg(gridName(Grid::Program), vocabulary("MealSlot", columnLabel(column)),
                            caption));
        }
    }
}

void MealsWindow::buildResults(QGroupBox* frame, Grid grid) {
    const ResultArea& area = grid == Grid::User ? kUserResults : kProgramResults;
    const QColor colour = grid == Grid::User ? kBlue : kBlack;
    addLabel(frame, area.percent, windowFont(), colour);
    for (const ResultLine& line : area.lines) {
        QLabel* caption = addLabel(frame, line.label, windowFont(), colour);
        const QString description =
            line.result == Result::Calories
                ? QCoreApplication::translate("MealsWindow", "%1, Calories").arg(gridName(grid))
                : QCoreApplication::translate("MealsWindow", "%1, %2 (%3)")
                      .arg(gridName(grid), windowText(line.label.caption),
                           windowText(area.percent.caption));
        // The caption is for the eye: screen readers take the box's own name, which says the
        // grid too.
        addBox(frame, Field::result(grid, line.result), line.box.pixels(), description);
        caption->setAccessibleName(QString());
    }
}

void MealsWindow::addBox(QWidget* frame, Field field, QRect geometry, const QString& description) {
    auto* box = new QLineEdit(frame);
    box->setObjectName(toQString(field.name()));
    // A box keeps whatever is typed or pasted into it, however long (not the 32767 characters
    // a line edit keeps by default); a text too long to be a count fails when it is read.
    box->setMaxLength(std::numeric_limits<int>::max());
    // A line edit remembers every character of every edit for its undo; after a long paste
    // that history is dropped, so pasting long texts again and again does not pile up memory.
    connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
        if (text.size() > kLongestUndoableText) {
            const int cursor = box->cursorPosition();
            box->setText(text);
            box->setCursorPosition(cursor);
        }
    });
    box->setGeometry(geometry);
    box->setFont(boxFont());
    box->setAccessibleName(description);
    if (field.isEntry()) {
        box->installEventFilter(this);
    } else {
        makeDisplayOnly(box);
    }
    boxes_.at(field.index()) = box;
}

void MealsWindow::buildTabOrder() {
    std::vector<QWidget*> order{print_, done_};
    for (QAbstractButton* option : options_->buttons()) {
        order.push_back(option);
    }
    for (FoodGroup group : kMainRows) {
        for (MealSlot meal : kMeals) {
            order.push_back(box(Field::user(meal, group)));
        }
    }
    for (FoodGroup group : kMainRows) {
        order.push_back(box(Field::user(MealSlot::Total, group)));
    }
    for (FoodGroup group : kLastRows) {
        for (MealSlot column : kColumns) {
            order.push_back(box(Field::user(column, group)));
        }
    }
    order.push_back(undo_);
    order.push_back(calc_);
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order.at(i - 1), order.at(i));
    }
    print_->setFocus();
}

std::string MealsWindow::text(Field field) const {
    const QString shown = box(field)->text();
    // The boxes mostly hold plain ASCII figures: copy those straight, without a UTF-8 buffer.
    std::string text;
    text.reserve(static_cast<std::size_t>(shown.size()));
    for (const QChar character : shown) {
        if (character.unicode() >= 0x80) {
            return shown.toStdString();
        }
        text.push_back(static_cast<char>(character.unicode()));
    }
    return text;
}

void MealsWindow::setText(Field field, std::string_view text) {
    QLineEdit* written = box(field);
    // Writing the text a box already shows changes nothing a user could tell, except where the
    // cursor stands and what the box could undo: do just that part. A plan load rewrites 88
    // boxes, most with what they show, and each real rewrite is laid out again and announced
    // to input methods and screen readers.
    if (shows(written->text(), text) && !written->isUndoAvailable() &&
        !written->isRedoAvailable()) {
        restCursor(written, field);
        return;
    }
    const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    written->setText(shown);
    restCursor(written, field);
    // A screen reader reads a box's figure as its description, after its name.
    written->setAccessibleDescription(shown.trimmed());
}

void MealsWindow::restCursor(QLineEdit* box, Field field) {
    // After a write the cursor of an entry box stands at the end, ready for typing; a display
    // box's stands at the start, where a screen reader reads the line from without cutting it.
    if (field.isEntry()) {
        box->end(false);
    } else {
        box->home(false);
    }
}

bool MealsWindow::isOptionOn(int index) const {
    const QAbstractButton* option = options_->button(index);
    return option != nullptr && option->isChecked();
}

void MealsWindow::fitToScreen() {
    const QScreen* onScreen = screen();
    if (onScreen == nullptr) {
        return;
    }
    // Room for the window manager's frame, which is not known before the window is first shown.
    const QSize frameAllowance(16, 48);
    const QSize room = onScreen->availableGeometry().size() - frameAllowance;
    QSize wanted = page_->size();
    // A scroll bar the page needs takes room of its own beside or below it.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    if (wanted.height() > room.height()) {
        wanted.rwidth() += bar;
    }
    if (wanted.width() > room.width()) {
        wanted.rheight() += bar;
    }
    setFixedSize(std::clamp(wanted.width(), 1, std::max(room.width(), 1)),
                 std::clamp(wanted.height(), 1, std::max(room.height(), 1)));
}

void MealsWindow::formLoad() {
    fitToScreen();
    QtWindowPlacement placement(*this);
    handlers_.Form_Load(placement);
    // The load step centres by the outer size, which is the client size until the window
    // manager has framed the window: centre again by the same formula once it has.
    centreAgainWhenFramed();
}

} // namespace corvanta
