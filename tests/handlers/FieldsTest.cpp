/*
 * Tests the naming of the window's text boxes. A name is built from a grid letter, a meal-column
 * letter, a row token and a fixed suffix, and each Field maps to its own name. fieldNamed maps a
 * name back to the same Field and throws std::invalid_argument for any spelling it does not know.
 * Two User boxes keep irregular capitals. Each Field also reports its grid and whether the user
 * types into it.
 */
#include "handlers/Fields.h"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>

namespace corvanta {
namespace {

// A set of names as large as kFieldCount shows that no two fields share a name. The lookup must
// also round-trip every field.
TEST(FieldsTest, EveryBoxHasItsOwnName) {
    std::set<std::string> names;
    for (const Field& field : allFields()) {
        names.emplace(field.name());
        EXPECT_EQ(fieldNamed(field.name()), field);
    }
    EXPECT_EQ(names.size(), kFieldCount);
}

TEST(FieldsTest, NamesFollowGridColumnAndRow) {
    EXPECT_EQ(Field::user(MealSlot::Breakfast, FoodGroup::Bread).name(), "UAbreadTxtBx");
    EXPECT_EQ(Field::user(MealSlot::Snack, FoodGroup::SkimMilk).name(), "USSmilkTxtBx");
    EXPECT_EQ(Field::user(MealSlot::Total, FoodGroup::LeanMeat).name(), "UTLmeatTxtBx");
    EXPECT_EQ(Field::user(MealSlot::Total, FoodGroup::MediumFatMeat).name(), "UTMmeatTxtBx");
    EXPECT_EQ(Field::program(MealSlot::Dinner, PlanRow::Bread).name(), "PPbreadTxtBx");
    EXPECT_EQ(Field::program(MealSlot::Total, PlanRow::Fat).name(), "PTfatTxtBx");
    EXPECT_EQ(Field::program(MealSlot::Breakfast, PlanRow::Milk).name(), "PAmilkTxtBx");
    EXPECT_EQ(Field::result(Grid::User, Result::Calories).name(), "UCalTxtBx");
    EXPECT_EQ(Field::result(Grid::Program, Result::Protein).name(), "PProteinTxtBx");
    EXPECT_EQ(Field::result(Grid::Program, Result::Carbohydrate).name(), "PCarbTxtBx");
    EXPECT_EQ(Field::result(Grid::User, Result::Fat).name(), "UFatTxtBx");
}

// Only the exact irregular spellings resolve. Lookup is case-sensitive, and an empty name is
// rejected.
TEST(FieldsTest, TheTwoIrregularNamesExistAndTheirRegularSpellingsDoNot) {
    EXPECT_EQ(Field::user(MealSlot::Total, FoodGroup::Bread).name(), "UTbreadTxTbx");
    EXPECT_EQ(Field::user(MealSlot::Lunch, FoodGroup::LeanMeat).name(), "UNLmeatTxTBx");
    EXPECT_THROW(fieldNamed("UTbreadTxtBx"), std::invalid_argument);
    EXPECT_THROW(fieldNamed("UNLmeatTxtBx"), std::invalid_argument);
    EXPECT_THROW(fieldNamed("UAbreadtxtbx"), std::invalid_argument);
    EXPECT_THROW(fieldNamed(""), std::invalid_argument);
}

// Program boxes and the calorie and percentage result boxes are never entries. The User meal and
// day-total boxes are.
TEST(FieldsTest, EachBoxKnowsItsGridAndWhetherTheUserTypesIntoIt) {
    struct Case {
        const char* name;
        Grid grid;
        bool entry;
    };
    const Case cases[] = {
        {"UAbreadTxtBx", Grid::User, true},     {"UTbreadTxTbx", Grid::User, true},
        {"UTMmeatTxtBx", Grid::User, true},     {"USfatTxtBx", Grid::User, true},
        {"PAbreadTxtBx", Grid::Program, false}, {"PTfatTxtBx", Grid::Program, false},
        {"UCalTxtBx", Grid::User, false},       {"UFatTxtBx", Grid::User, false},
        {"PCalTxtBx", Grid::Program, false},    {"PFatTxtBx", Grid::Program, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fieldNamed(c.name).grid(), c.grid);
        EXPECT_EQ(fieldNamed(c.name).isEntry(), c.entry);
    }
    int entries = 0;
    for (const Field& field : allFields()) {
        entries += field.isEntry() ? 1 : 0;
    }
    // 50 is five User columns (four meals and the day total) times ten food rows.
    EXPECT_EQ(entries, 50);
}

} // namespace
} // namespace corvanta
