#include "windows/MealsWindow.h"

#include "core/Translation.h"
#include "handlers/Program.h"
#include "windows/Announcement.h"
#include "windows/Colours.h"
#include "windows/Fonts.h"
#include "windows/MealsKeyboard.h"
#include "windows/MealsLayout.h"
#include "windows/PlanCommands.h"
#include "windows/QtWindowPlacement.h"
#include "windows/TwipsRect.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <optional>

namespace corvanta {
using namespace meals;
namespace {

// The longest text whose edits a box can undo.
constexpr qsizetype kLongestUndoableText = 4096;

const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);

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

} // namespace

MealsWindow::MealsWindow(Dialogs& dialogs, Program& program, QWidget* parent)
    : FormWindow(parent, Qt::Window)
    , marks_(QLocale().decimalPoint() == QLatin1String(",") ? DecimalMarks::PointOrComma
                                                            : DecimalMarks::Point)
    , handlers_(*this, dialogs, program, marks_)
    , program_(program)
    , plans_(std::make_unique<PlanCommands>(*this, dialogs))
    , dialogs_(dialogs) {
    carbohydrate_.unitGrams = PerMealView::localeUnitGrams();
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
    buildMenu();
    buildButtonShortcuts();
    // A plan file dropped anywhere on the window opens.
    setAcceptDrops(true);
    new MealsKeyboard(*this, *options_, *print_);
    // A translation's captions may be longer than the English ones the window was laid out for:
    // each kind of caption keeps one size, and anything else shrinks alone.
    fitCaptionKinds();
    shrinkCaptionsToFit(page_);

    // The handlers run as they are, the screen reader told only of the box that has the focus;
    // after them, it hears the figures they wrote.
    announcement_ = new Announcement(this);
    connect(options_, &QButtonGroup::idClicked, this, [this](int index) {
        {
            const QuietBoxes quiet;
            handlers_.OptBtn_Click(index);
        }
        plans_->showWhetherModified();
        figuresChanged();
        announcement_->announce(summary(Grid::Program));
    });
    connect(undo_, &QPushButton::clicked, this, [this] {
        {
            const QuietBoxes quiet;
            handlers_.UnDo_Click();
        }
        figuresChanged();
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
        figuresChanged();
        if (!calorieSelected_) {
            return;
        }
        // A box that holds no count was reported: the focus goes to it, so that the user can
        // put it right, and a screen reader says which box it is.
        if (QLineEdit* wrong = firstMealBoxWithoutCount()) {
            wrong->setFocus(Qt::OtherFocusReason);
            announcement_->announce(
                QCoreApplication::translate("MealsWindow",
                                            "%1 holds no number of servings; its day total was not "
                                            "changed. %2")
                    .arg(wrong->accessibleName(), summary(Grid::User)));
            return;
        }
        announcement_->announce(summary(Grid::User));
    });
    connect(done_, &QPushButton::clicked, this, [this] { done(); });
    connect(print_, &QPushButton::clicked, this, [this] {
        if (printCommand_) {
            printCommand_();
        }
    });
    // Closing the window from its title bar asks the Done question.
    setCloseHandler([this] { done(); });
}

MealsWindow::~MealsWindow() = default;

std::array<MealCounts, kMeals.size()> MealsWindow::mealCounts() const {
    std::array<MealCounts, kMeals.size()> counts{};
    for (MealSlot meal : kMeals) {
        for (FoodGroup group : kFoodGroups) {
            counts.at(indexOf(meal)).at(indexOf(group)) =
                parseCount(text(Field::user(meal, group)), marks_);
        }
    }
    return counts;
}

void MealsWindow::figuresChanged() {
    if (perMeal_ != nullptr && perMeal_->isVisible()) {
        perMeal_->showFigures(mealCounts());
    }
}

void MealsWindow::setCarbohydrate(const PerMealView::Carbohydrate& carbohydrate) {
    carbohydrate_ = carbohydrate;
    if (perMeal_ != nullptr) {
        perMeal_->setCarbohydrate(carbohydrate);
    }
}

void MealsWindow::togglePerMeal() {
    if (perMeal_ == nullptr) {
        perMeal_ = new PerMealView(dialogs_, this);
        perMeal_->setCarbohydrate(carbohydrate_);
        perMeal_->setChanged([this] {
            carbohydrate_ = perMeal_->carbohydrate();
            plans_->showWhetherModified();
        });
        perMeal_->setSummaryCommand([this] {
            if (summaryCommand_) {
                summaryCommand_();
            }
        });
    }
    if (perMeal_->isVisible()) {
        perMeal_->hide();
        activateWindow();
        return;
    }
    perMeal_->showFigures(mealCounts());
    perMeal_->show();
    perMeal_->raise();
    perMeal_->activateWindow();
}

void MealsWindow::done() {
    if (plans_->modified()) {
        if (plans_->mayLeave()) {
            program_.end();
        }
        return;
    }
    handlers_.Done_Click();
}

void MealsWindow::fitCaptionKinds() {
    auto named = [this](const char* name) {
        return page_->findChild<QWidget*>(QLatin1String(name));
    };
    QList<QWidget*> rowLabels;
    for (const UserRow& row : kUserRows) {
        rowLabels << named(row.label);
    }
    for (const ProgramRow& row : kProgramRows) {
        rowLabels << named(row.label);
    }
    QList<QWidget*> headings;
    for (const Control& heading : kColumnHeadings) {
        headings << named(heading.name);
    }
    QList<QWidget*> results;
    for (const ResultArea* area : {&kUserResults, &kProgramResults}) {
        results << named(area->percent.name);
        for (const ResultLine& line : area->lines) {
            results << named(line.label.name);
        }
    }
    fitCaptionKind("row labels", rowLabels);
    fitCaptionKind("column headings", headings);
    fitCaptionKind("result captions", results);
    fitCaptionKind("buttons", {print_, done_, calc_, undo_, menu_});
}

void MealsWindow::buildButtonShortcuts() {
    // Calc and UnDo stand last in the Tab order: keys reach them from anywhere in the window.
    // F9 works the figures out as spreadsheets do; Ctrl+R reverts the User grid to the plan.
    // Neither edits text, so a box keeps its own keys.
    struct Shortcut {
        QPushButton* button;
        QKeySequence keys;
        const char* name;
        QString tip;
    };
    const Shortcut shortcuts[] = {
        {calc_, QKeySequence(Qt::Key_F9), "calcAction",
         QCoreApplication::translate("MealsWindow",
                                     "Works out the day's totals and calories from the User "
                                     "grid (F9).")},
        {undo_, QKeySequence(Qt::CTRL | Qt::Key_R), "undoAction",
         QCoreApplication::translate("MealsWindow",
                                     "Brings back the plan of the chosen level (Ctrl+R).")},
    };
    for (const Shortcut& shortcut : shortcuts) {
        auto* action = new QAction(shortcut.button->text(), this);
        action->setObjectName(QLatin1String(shortcut.name));
        action->setShortcut(shortcut.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        QPushButton* button = shortcut.button;
        connect(action, &QAction::triggered, button, [button] { button->click(); });
        addAction(action);
        button->setToolTip(shortcut.tip);
    }
}

void MealsWindow::buildSheetActions() {
    auto* printTo = new QAction(QCoreApplication::translate("MealsWindow", "Print to…"), this);
    printTo_ = printTo;
    printTo->setObjectName(QStringLiteral("printToAction"));
    printTo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(printTo, &QAction::triggered, this, [this] {
        if (printToCommand_) {
            printToCommand_();
        }
    });
    auto* saveAs = new QAction(QCoreApplication::translate("MealsWindow", "Save as PDF…"), this);
    saveAs->setObjectName(QStringLiteral("saveAsPdfAction"));
    saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    saveAsPdf_ = saveAs;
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
        "Ctrl+P prints to another printer or a PDF file; Ctrl+E saves the sheet as PDF.");
    print_->setToolTip(
        QCoreApplication::translate("MealsWindow", "Prints the sheet on the default printer.") +
        QLatin1Char('\n') + more);
    print_->setAccessibleDescription(more);
}

void MealsWindow::buildMenu() {
    struct Command {
        const char* name;
        QString text;
        QKeySequence keys;
        std::function<void()> run;
    };
    const Command commands[] = {
        {"openPlanAction", QCoreApplication::translate("MealsWindow", "Open plan…"),
         QKeySequence(Qt::CTRL | Qt::Key_O), [this] { plans_->open(); }},
        {"savePlanAction", QCoreApplication::translate("MealsWindow", "Save plan"),
         QKeySequence(Qt::CTRL | Qt::Key_S), [this] { plans_->save(); }},
        {"savePlanAsAction", QCoreApplication::translate("MealsWindow", "Save plan as…"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { plans_->saveAs(); }},
        {"perMealAction", QCoreApplication::translate("MealsWindow", "Per meal…"),
         QKeySequence(Qt::CTRL | Qt::Key_M), [this] { togglePerMeal(); }},
    };
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PlanMenu"));
    for (const Command& command : commands) {
        auto* action = new QAction(command.text, this);
        action->setObjectName(QLatin1String(command.name));
        action->setShortcut(command.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, command.run);
        addAction(action);
        menu->addAction(action);
    }
    menu->addSeparator();
    menu->addAction(saveAsPdf_);
    menu->addAction(printTo_);

    // The menu's button stands in the free corner left of the calorie strip. It takes no focus,
    // so the window's Tab order stays as it is; F10 opens it, as it opens a program's menu.
    menu_ = addButton(page_, kMenuButton);
    menu_->setFocusPolicy(Qt::NoFocus);
    menu_->setMenu(menu);
    menu_->setToolTip(QCoreApplication::translate(
        "MealsWindow",
        "Opens and saves plans, shows the figures per meal, saves and prints the sheet (F10)."));
    menu_->setAccessibleDescription(menu_->toolTip());
    auto* openMenu = new QAction(this);
    openMenu->setObjectName(QStringLiteral("menuAction"));
    openMenu->setShortcut(QKeySequence(Qt::Key_F10));
    openMenu->setShortcutContext(Qt::WindowShortcut);
    connect(openMenu, &QAction::triggered, menu_, &QPushButton::showMenu);
    addAction(openMenu);
}

void MealsWindow::tell(const QString& text) {
    constexpr int kShownForMs = 6000;
    announcement_->announce(text);
    QToolTip::showText(print_->mapToGlobal(QPoint(0, print_->height())), text, print_, QRect(),
                       kShownForMs);
}

int MealsWindow::chosenLevel() const {
    const int level = options_->checkedId();
    return level > 0 ? level : 0;
}

namespace {

// The first local file a drag carries; empty where it carries none.
QString draggedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) {
        return {};
    }
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) {
            return url.toLocalFile();
        }
    }
    return {};
}

} // namespace

bool MealsWindow::takeFileDrag(QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (draggedFile(drag->mimeData()).isEmpty()) {
            return false;
        }
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = draggedFile(drop->mimeData());
        if (path.isEmpty()) {
            return false;
        }
        drop->acceptProposedAction();
        // Opened once the drop is over: the file manager is not kept waiting on a question.
        QTimer::singleShot(0, this, [this, path] { plans_->openFile(path); });
        return true;
    }
    default:
        return false;
    }
}

void MealsWindow::dragEnterEvent(QDragEnterEvent* event) {
    takeFileDrag(event);
}

void MealsWindow::dragMoveEvent(QDragMoveEvent* event) {
    takeFileDrag(event);
}

void MealsWindow::dropEvent(QDropEvent* event) {
    takeFileDrag(event);
}

bool MealsWindow::eventFilter(QObject* watched, QEvent* event) {
    // The window watches its entry boxes as they take and leave the focus.
    auto* box = qobject_cast<QLineEdit*>(watched);
    // A file dropped on a box opens as a plan, rather than its name going into the box.
    if (box != nullptr && takeFileDrag(event)) {
        return true;
    }
    // The window's own keys reach the window from a box, though a line edit would take some of
    // them for its editing (under X11, Ctrl+E moves to the end of the line): the box is not
    // asked to keep them.
    if (box != nullptr && event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        const QList<QAction*> own = actions();
        if (std::any_of(own.begin(), own.end(), [&pressed](const QAction* action) {
                return action->shortcut() == pressed;
            })) {
            return true;
        }
    }
    if (box != nullptr && event->type() == QEvent::FocusOut) {
        // A box drops its selection as the focus leaves it, except for a popup or another
        // window; dropped here, quietly, a screen reader does not say "text unselected" before
        // the next box's name.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (box->hasSelectedText() && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason) {
            const QuietBoxes quiet;
            box->deselect();
        }
        return FormWindow::eventFilter(watched, event);
    }
    if (event->type() != QEvent::FocusIn || box == nullptr) {
        return FormWindow::eventFilter(watched, event);
    }
    // A box reached by Tab selects its text, so that typing replaces it; selected at once, a
    // screen reader would speak the figure before the box's name. It is selected just after the
    // box has the focus instead.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        reason == Qt::ShortcutFocusReason) {
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        QApplication::sendEvent(box, &plain);
        QTimer::singleShot(0, box, [box] {
            if (box->hasFocus()) {
                box->selectAll();
            }
        });
        return true;
    }
    return FormWindow::eventFilter(watched, event);
}

QLineEdit* MealsWindow::firstMealBoxWithoutCount() const {
    std::vector<FoodGroup> rows(kMainRows.begin(), kMainRows.end());
    rows.insert(rows.end(), kLastRows.begin(), kLastRows.end());
    for (FoodGroup group : rows) {
        for (MealSlot meal : kMeals) {
            QLineEdit* candidate = box(Field::user(meal, group));
            if (!parseCount(text(Field::user(meal, group)), marks_)) {
                return candidate;
            }
        }
    }
    return nullptr;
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
        // Screen readers say the row's name in full, abbreviations written out.
        const QString spoken = vocabulary("SpokenFoodGroup", spokenLabel(line.group));
        for (MealSlot column : kColumns) {
            addBox(frame, Field::user(column, line.group), gridBox(column, row),
                   QCoreApplication::translate("MealsWindow", "%1, %2, %3")
                       .arg(gridName(Grid::User), vocabulary("MealSlot", columnLabel(column)),
                            spoken));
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
        const QString spoken = vocabulary("SpokenFoodGroup", spokenLabel(receivingGroup(line.row)));
        for (MealSlot column : kColumns) {
            addBox(frame, Field::program(column, line.row), gridBox(column, row),
                   QCoreApplication::translate("MealsWindow", "%1, %2, %3")
                       .arg(gridName(Grid::Program), vocabulary("MealSlot", columnLabel(column)),
                            spoken));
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
    box->setProperty(kFigureBox, true);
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
    box->installEventFilter(this);
    if (field.isEntry()) {
        // The title's mark shows whether a kept plan has changed.
        connect(box, &QLineEdit::textChanged, this, [this] { plans_->showWhetherModified(); });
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

void MealsWindow::selectOption(int index) {
    if (QAbstractButton* option = options_->button(index)) {
        option->setChecked(true);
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
    if (!planOnShow_.isEmpty()) {
        QTimer::singleShot(0, this, [this, path = planOnShow_] { plans_->openFile(path); });
        planOnShow_.clear();
    }
}

} // namespace corvanta
