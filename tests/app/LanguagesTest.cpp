// Corvanta in every language it speaks (the Spanish of Mexico and of Spain, the Portuguese of
// Brazil, the French of France and of Quebec): every visible text translated, every kind of
// caption in one size within its room, the sheet's labels in full in one column, the locale's
// decimal mark; and English untouched.
#include "app/Languages.h"

#include "app/Application.h"
#include "core/Translation.h"
#include "printing/MealPlanPrintout.h"
#include "support/FakePrintQueue.h"
#include "support/MemoryPlannerWindow.h"
#include "support/PrintingPlannerWindow.h"
#include "support/QtPrinters.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedDialogs.h"
#include "windows/Fonts.h"
#include "windows/MealsWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

namespace corvanta {
namespace {

// The user's language for the scope of a test: the catalogues loaded as at start-up, and taken
// out again afterwards.
class Language {
public:
    // Saves the locale in force before this one is set, so the destructor can put it back even
    // when a test fails midway and the object goes out of scope by unwinding.
    explicit Language(const QLocale& locale)
        : before_(QLocale()) {
        // The default locale is set before the catalogues are installed, so whatever
        // installTranslations reads from the locale sees the region under test.
        QLocale::setDefault(locale);
        installTranslations();
    }
    // Undoes the constructor in reverse: the catalogues go first, then the locale. The next
    // region, or a later English run, then starts from the same state the test began with.
    ~Language() {
        // Only translators that are children of the application object are found and removed here.
        // Each is deleted after it is taken out, so none is left loaded for the next Language.
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        // Passing nullptr leaves no text translator from this scope in place for the next test.
        installTextTranslator(nullptr);
        QLocale::setDefault(before_);
    }
    // Copying is deleted so only one object per scope runs the destructor and restores the locale.
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

private:
    // The default QLocale at construction; restored last in the destructor.
    QLocale before_;
};

// What the windows show: every named label's, button's and frame's caption, and the windows'
// titles, by name.
std::map<QString, QString> visibleTexts(Application& app) {
    // Window titles and control captions share one map keyed by object name. A control named like
    // a window, or like another control, overwrites the earlier entry.
    std::map<QString, QString> texts;
    for (QWidget* window :
         {static_cast<QWidget*>(&app.intro()), static_cast<QWidget*>(&app.meals())}) {
        // Each window's title is kept under the window's own object name, so titles are compared
        // like any caption.
        texts[window->objectName()] = window->windowTitle();
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const QString name = control->objectName();
            // Unnamed widgets cannot be matched across languages, and names starting with "qt_"
            // are skipped. Widgets other than labels, push buttons and group boxes are not
            // recorded.
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) {
                continue;
            }
            if (auto* label = qobject_cast<QLabel*>(control)) {
                texts[name] = label->text();
            } else if (auto* button = qobject_cast<QPushButton*>(control)) {
                texts[name] = button->text();
            } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
                texts[name] = frame->title();
            }
        }
    }
    return texts;
}

// A text that may read the same as in English: one of figures, names and the words other
// languages share.
bool mayStayEnglish(const QString& text) {
    static const QStringList shared = {QStringLiteral("Total"),   QStringLiteral("OK"),
                                       QStringLiteral("Menu"),    QStringLiteral("Calories"),
                                       QStringLiteral("version"), QStringLiteral("Corvanta")};
    // Splits on single spaces and drops empty pieces, so runs of spaces do not produce empty
    // words.
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // std::all_of is true on an empty range, so an empty or all-space caption counts as allowed to
    // stay English.
    return std::all_of(words.begin(), words.end(), [](const QString& word) {
        bool number = false;
        word.toDouble(&number);
        return number || shared.contains(word);
    });
}

// Each language and region, and what its windows, messages and sheet say.
struct Region {
    QLocale locale;
    const char* plannerTitle;
    const char* yourGrid;
    const char* suggestedGrid;
    const char* breakfast;
    const char* skim;        // the row's name for a screen reader and on the sheet
    const char* lowFat;      // the row's name for a screen reader and on the sheet
    const char* skimCaption; // the row's caption in the window
    const char* snackHeading;
    // Width in characters of the longest label; the sheet check expects a serving line's first
    // underscore at one past this. For Mexico, 21 puts it at index 22.
    qsizetype labelColumn; // the sheet's longest label
    // Prefix of the sheet's second line, leading spaces included; the sheet has a calorie level
    // chosen, which is why 3010 appears.
    const char* dateLine;
    const char* chooseFirst;
    const char* notACount;
    // Chooses whether the decimal test types the count with a comma or a point.
    bool decimalComma;
};

// Every test that loops runs once for each of these five regions, each under its own Language
// scope.
const Region kRegions[] = {
    {QLocale(QLocale::Spanish, QLocale::Mexico), "Planificador de comidas", "Su plan",
     "Plan sugerido", "Desayuno", "Leche descremada", "Leche semidescremada", "Leche descr.",
     "COLACIÓN", 21, "       Fecha: _______________  Calorías: 3010  Nombre: ",
     "Primero debe elegir un nivel de calorías",
     "No es un número de equivalentes entre -32768 y 32767", false},
    {QLocale(QLocale::Spanish, QLocale::Spain), "Planificador de comidas", "Su plan",
     "Plan sugerido", "Desayuno", "Leche desnatada", "Leche semidesnatada", "Leche desn.",
     "MERIENDA", 19, "       Fecha: _______________  Calorías: 3010  Nombre: ",
     "Primero debe elegir un nivel de calorías", "No es un número de raciones entre -32768 y 32767",
     true},
    {QLocale(QLocale::Portuguese, QLocale::Brazil), "Planejador de refeições", "Seu plano",
     "Plano sugerido", "Café da manhã", "Leite desnatado", "Leite semidesnatado", "Leite desn.",
     "LANCHE", 20, "        Data: _______________  Calorias: 3010  Nome: ",
     "Primeiro escolha um nível de calorias", "Não é um número de porções entre -32768 e 32767",
     true},
    {QLocale(QLocale::French, QLocale::France), "Planificateur de repas", "Votre plan",
     "Plan proposé", "Petit-déjeuner", "Lait écrémé", "Lait demi-écrémé", "Lait écrémé",
     "COLLATION", 16, "       Date : _______________  Calories : 3010  Nom : ",
     "Choisissez d’abord un niveau de calories", "Pas un nombre d’échanges de -32768 à 32767",
     true},
    {QLocale(QLocale::French, QLocale::Canada), "Planificateur de repas", "Votre plan",
     "Plan proposé", "Déjeuner", "Lait écrémé", "Lait partiellement écrémé", "Lait écrémé",
     "COLLATION", 25, "       Date : _______________  Calories : 3010  Nom : ",
     "Choisissez d’abord un niveau de calories", "Pas un nombre d’échanges de -32768 à 32767",
     true},
};

// Members are built in declaration order, so dialogs and printer exist before app is built from
// them.
struct Windows {
    test::ScriptedDialogs dialogs;
    test::RecordingPrinter printer;
    Application app{dialogs, dialogs, printer, std::make_shared<test::FakePrintQueue>()};
    // Calls app.meals() once at construction, before any test looks at the windows.
    Windows() { app.meals(); }
};

TEST(LanguagesTest, EveryVisibleTextIsTranslatedAndFitsItsRoom) {
    // The English texts come from a Windows built and destroyed before any Language is installed,
    // so they hold the untranslated captions.
    const auto english = [] {
        Windows windows;
        return visibleTexts(windows.app);
    }();
    for (const Region& region : kRegions) {
        SCOPED_TRACE(region.locale.name().toStdString());
        const Language language(region.locale);
        Windows windows;
        const auto translated = visibleTexts(windows.app);
        // The same count as in English means no named caption appeared or vanished under
        // translation. Only then does english.at(name) find each name.
        ASSERT_EQ(translated.size(), english.size());
        for (const auto& [name, text] : translated) {
            SCOPED_TRACE(name.toStdString() + ": " + text.toStdString());
            // Captions made only of figures and shared words may match English; every other
            // caption must differ from it.
            if (!mayStayEnglish(text)) {
                EXPECT_NE(text, english.at(name)) << "not translated";
            }
        }
        for (QWidget* window : {static_cast<QWidget*>(&windows.app.intro()),
                                static_cast<QWidget*>(&windows.app.meals())}) {
            // This loop checks every named widget of any type for fit and minimum size, not just
            // the three caption kinds collected above.
            for (QWidget* control : window->findChildren<QWidget*>()) {
                if (control->objectName().isEmpty()) {
                    continue;
                }
                SCOPED_TRACE(control->objectName().toStdString());
                EXPECT_TRUE(captionFits(control)) << "cut at the edge of its room";
                // No caption may be shrunk below kSmallestCaptionPoints to fit a longer
                // translation.
                EXPECT_GE(control->font().pointSizeF(), kSmallestCaptionPoints)
                    << "too small to read";
            }
        }
        EXPECT_EQ(windows.app.meals().windowTitle(), QString::fromUtf8(region.plannerTitle));
    }
}

TEST(LanguagesTest, EachKindOfCaptionKeepsOneSizeAndFitsInEveryLanguage) {
    // English point size per caption kind. If several controls of one kind differ, the last one
    // found wins; the per-region check below requires all of a kind to agree.
    std::map<QString, double> english;
    {
        Windows windows;
        for (QWidget* control : windows.app.meals().findChildren<QWidget*>()) {
            const QString kind = control->property(kCaptionKind).toString();
            if (!kind.isEmpty()) {
                english[kind] = control->font().pointSizeF();
            }
        }
    }
    // Four kinds are expected in English; each region must then show the same number of kinds.
    EXPECT_EQ(english.size(), 4U) << "row labels, column headings, result captions, buttons";
    for (const Region& region : kRegions) {
        SCOPED_TRACE(region.locale.name().toStdString());
        const Language language(region.locale);
        Windows windows;
        // A set per kind, so controls of one kind at the same size collapse to one entry; more
        // than one entry means mixed sizes.
        std::map<QString, std::set<double>> sizes;
        for (QWidget* control : windows.app.meals().findChildren<QWidget*>()) {
            const QString kind = control->property(kCaptionKind).toString();
            if (kind.isEmpty()) {
                continue;
            }
            SCOPED_TRACE(control->objectName().toStdString());
            sizes[kind].insert(control->font().pointSizeF());
            EXPECT_TRUE(captionFits(control)) << "cut at the edge of its room";
            EXPECT_GE(control->font().pointSizeF(), kSmallestKindPoints);
            // A translation may shrink a kind to fit but never enlarge it past its English size.
            EXPECT_LE(control->font().pointSizeF(), english.at(kind));
        }
        EXPECT_EQ(sizes.size(), english.size());
        for (const auto& [kind, points] : sizes) {
            EXPECT_EQ(points.size(), 1U) << kind.toStdString() << " in more than one size";
        }
    }
}

TEST(LanguagesTest, ScreenReadersHearTheRowsInFullWordsInEachRegionsOwn) {
    for (const Region& region : kRegions) {
        SCOPED_TRACE(region.locale.name().toStdString());
        const Language language(region.locale);
        Windows windows;
        // Accessible names are joined as grid, meal, row with ", " between them. Mexico's
        // UALmilkTxtBx gives "Su plan, Desayuno, Leche semidescremada".
        const std::string breakfast = std::string(", ") + region.breakfast + ", ";
        const std::pair<const char*, std::string> names[] = {
            {"UALmilkTxtBx", region.yourGrid + breakfast + region.lowFat},
            {"UASmilkTxtBx", region.yourGrid + breakfast + region.skim},
            {"PAmilkTxtBx", region.suggestedGrid + breakfast + region.skim},
        };
        for (const auto& [box, name] : names) {
            SCOPED_TRACE(box);
            EXPECT_EQ(windows.app.meals().findChild<QLineEdit*>(box)->accessibleName(),
                      QString::fromStdString(name));
        }
        // The window's row caption may be abbreviated, as "Leche descr.", while screen readers and
        // the sheet get the full label.
        EXPECT_EQ(windows.app.meals().findChild<QLabel*>("UseSMLbl")->text(),
                  QString::fromUtf8(region.skimCaption));
    }
}

TEST(LanguagesTest, NoTwoButtonsShareAName) {
    // A name said in the manual and the messages ("press Cancel") must mean one button: the
    // window's own buttons, and the ones of the message boxes in Qt's words.
    for (const Region& region : kRegions) {
        SCOPED_TRACE(region.locale.name().toStdString());
        const Language language(region.locale);
        Windows windows;
        QStringList names;
        // findChild looks up these buttons by object name. ASSERT stops the region if one is
        // missing, since a null text would mask a clash.
        for (const char* button : {"Print", "Done", "UCalcBtn", "UnDo", "MenuBtn"}) {
            auto* found = windows.app.meals().findChild<QPushButton*>(QLatin1String(button));
            ASSERT_NE(found, nullptr) << button;
            names << found->text();
        }
        QMessageBox box;
        // The message box's standard buttons carry Qt's own translated words for Ok, Cancel, Yes
        // and No.
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes |
                               QMessageBox::No);
        for (QAbstractButton* button : box.buttons()) {
            // Removing '&' drops the mnemonic marker, so "&Yes" and "Yes" compare as the same
            // name.
            names << button->text().remove(QLatin1Char('&'));
        }
        names.sort();
        // removeDuplicates returns how many entries it dropped; any nonzero count means two
        // buttons read alike. The sorted list is printed to show which.
        EXPECT_EQ(names.removeDuplicates(), 0) << names.join(QStringLiteral(", ")).toStdString();
    }
}

TEST(LanguagesTest, TheEnglishWindowsKeepTheirFontsAndCaptions) {
    Windows windows;
    for (QWidget* control : windows.app.meals().findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(control) != nullptr ||
            qobject_cast<QPushButton*>(control) != nullptr) {
            SCOPED_TRACE(control->objectName().toStdString());
            // With no Language in scope, every label and button of the meals window keeps 9.75
            // points.
            EXPECT_DOUBLE_EQ(control->font().pointSizeF(), 9.75) << "no caption shrunk";
        }
    }
    EXPECT_EQ(windows.app.meals().findChild<QPushButton*>("UCalcBtn")->text(), "Calc");
}

TEST(LanguagesTest, MessagesAndTheErrorReportSpeakTheLanguageAroundTheProgramsNames) {
    const Language spanish(QLocale(QLocale::Spanish, QLocale::Mexico));
    test::PrintingPlannerWindow window;
    // The order yields four messages. Calc before any level gives the choose-first notice.
    // Printing an empty plan gives the empty-boxes notice. Typing "x" as a count and calculating
    // gives the error report. Printing after that asks the print question.
    window.planner.UCalcBtn_Click();
    window.printout.Print_Click();
    window.chooseLevel(1);
    window.type("UAbreadTxtBx", "x");
    window.planner.UCalcBtn_Click();
    // The queued No answers the print question, so nothing is printed after it is asked.
    window.dialogs.answers = {Answer::No};
    window.printout.Print_Click();
    // Exactly four messages; an extra one would shift the indexes checked below.
    ASSERT_EQ(window.dialogs.shown.size(), 4U);
    EXPECT_EQ(window.dialogs.shown[0].text, "Primero debe elegir un nivel de calorías");
    EXPECT_EQ(window.dialogs.shown[1].text, "¡¡¡ Las casillas están VACÍAS !!!");
    EXPECT_EQ(window.dialogs.shown[2].caption, "Mensaje de error");
    // The Sub name and Corvanta.exe stay in English inside the Spanish sentences; the count
    // fault's wording sits between «» marks.
    EXPECT_EQ(window.dialogs.shown[2].text,
              "Error 1001 en Sub UCalcBtn_Click() (Línea = 0)\n\r"
              "al ejecutar Corvanta.exe v1.00(Compilación )\n\r"
              "Error = «No es un número de equivalentes entre -32768 y 32767»\n\r"
              "Elija «Aceptar» y el programa intentará seguir funcionando.");
    EXPECT_EQ(window.dialogs.shown[3].caption, "¿Imprimir?");
}

TEST(LanguagesTest, EachLanguageNamesTheFaultOfACountInItsOwnWords) {
    for (const Region& region : kRegions) {
        SCOPED_TRACE(region.locale.name().toStdString());
        const Language language(region.locale);
        test::PrintingPlannerWindow window;
        window.planner.UCalcBtn_Click();
        window.chooseLevel(1);
        window.type("UAbreadTxtBx", "x");
        window.planner.UCalcBtn_Click();
        // Only the choose-first notice and the error report are expected, as no print is asked
        // for.
        ASSERT_EQ(window.dialogs.shown.size(), 2U);
        EXPECT_EQ(window.dialogs.shown[0].text, region.chooseFirst);
        // A substring match, because the report wraps the fault's wording in its surrounding
        // lines.
        EXPECT_TRUE(window.dialogs.shown[1].text.find(region.notACount) != std::string::npos)
            << window.dialogs.shown[1].text;
        EXPECT_TRUE(window.dialogs.shown[1].text.find("UCalcBtn_Click()") != std::string::npos);
    }
}

TEST(LanguagesTest, EachSheetWritesItsLabelsInFullInOneColumn) {
    // Each call builds a fresh window at level 10, calculates, answers Yes to printing, and
    // returns what the recording printer received, line by line.
    auto sheet = [] {
        test::PrintingPlannerWindow window;
        window.chooseLevel(10);
        window.planner.UCalcBtn_Click();
        window.dialogs.answers = {Answer::Yes};
        window.printout.Print_Click();
        return window.printer.lines;
    };
    // Taken before any Language is installed, so it holds the English sheet used as the layout
    // reference.
    const std::vector<std::string> english = sheet();
    for (const Region& region : kRegions) {
        SCOPED_TRACE(region.locale.name().toStdString());
        const Language language(region.locale);
        const std::vector<std::string> translated = sheet();
        ASSERT_EQ(translated.size(), english.size());
        for (std::size_t i = 0; i < english.size(); ++i) {
            SCOPED_TRACE(translated[i]);
            const QString line = QString::fromStdString(translated[i]);
            const QString original = QString::fromStdString(english[i]);
            // A serving line's blanks start after the label column, as many as in English.
            // (Blanks are runs of 16; the notes lines are one long run.)
            if (original.contains(QString(16, QLatin1Char('_'))) &&
                !original.contains(QString(17, QLatin1Char('_')))) {

                // The first underscore lies one past the label column, so every label, whatever
                // its length, pads to the region's longest.
                EXPECT_EQ(line.indexOf(QLatin1Char('_')), region.labelColumn + 1);
                // A translation must not drop or add blanks on a serving line.
                EXPECT_EQ(line.count(QStringLiteral("________________")),
                          original.count(QStringLiteral("________________")));
            }
        }
        // Index 1 is the sheet's second line, which holds the date, calorie and name fields.
        EXPECT_TRUE(translated[1].starts_with(region.dateLine)) << translated[1];
        // The snack heading stands alone on its line after 33 spaces, in capitals as the region's
        // table gives it.
        EXPECT_NE(std::find(translated.begin(), translated.end(),
                            std::string(33, ' ') + region.snackHeading),
                  translated.end());
        // The longest label sets the column even where this plan has none of its group.
        EXPECT_NE(std::find_if(translated.begin(), translated.end(),
                               [&region](const std::string& line) {
                                   // Trimmed, the line must open with the full skim label and a
                                   // space, not an abbreviation.
                                   return QString::fromStdString(line).trimmed().startsWith(
                                       QString::fromUtf8(region.skim) + QLatin1Char(' '));
                               }),
                  translated.end())
            << "the label written out in full";
    }
}

TEST(LanguagesTest, ACountTakesTheDecimalMarkOfTheLocale) {
    for (const Region& region : kRegions) {
        SCOPED_TRACE(region.locale.name().toStdString());
        const Language language(region.locale);
        Windows windows;
        MealsWindow& meals = windows.app.meals();
        meals.showForm();
        // Button 4 of the OptBtn group chooses the calorie level for this plan before counts are
        // typed.
        meals.findChild<QButtonGroup*>("OptBtn")->button(4)->click();
        // One bread count is typed with the region's own decimal mark, the other with a point.
        meals.setText(fieldNamed("UNbreadTxtBx"), region.decimalComma ? "1,5" : "1.5");
        // "3.5" is typed with a point in every region, so a point must be read as a decimal mark
        // even where the locale uses a comma.
        meals.setText(fieldNamed("UPbreadTxtBx"), "3.5");
        meals.findChild<QPushButton*>("UCalcBtn")->click();
        EXPECT_EQ(meals.text(fieldNamed("UTbreadTxTbx")), "9") << "2 + 2 + 4 + 1";
        // Neither count may be refused as not a number.
        EXPECT_TRUE(windows.dialogs.errorReports().empty());
    }
}

} // namespace
} // namespace corvanta
