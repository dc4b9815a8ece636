/*
 * Checks the per-serving nutrient table and the stored plans of the calorie levels against each
 * other. One serving of every food group adds up to 800 kcal. Bread's macronutrient grams give
 * 79.2 kcal against the 80 stored in its kcal column. Six groups are checked to carry only their
 * own nutrients. Each level's stored calories must equal its counts times the kcal column, and
 * levels outside one to ten must throw.
 */
#include "core/FoodGroup.h"
#include "core/MealSlot.h"
#include "core/NutrientCalculation.h"
#include "core/ServingPlans.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace corvanta {
namespace {

TEST(ServingNutrientsTest, OneServingOfEveryGroupIs800Kcal) {
    int kcal = 0;
    // kFoodGroups walks every group once, so the sum covers the whole table.
    for (FoodGroup group : kFoodGroups) {
        kcal += servingNutrients(group).kcal;
    }
    EXPECT_EQ(kcal, 800);
}

TEST(ServingNutrientsTest, BreadGramsGive79Point2KcalAgainst80InTheKcalColumn) {
    const ServingNutrients& bread = servingNutrients(FoodGroup::Bread);
    // The three products add up to 79.2, below the stored 80, so the kcal column is not the sum of
    // the grams' energy.
    EXPECT_DOUBLE_EQ(bread.carbGrams() * kCarbKcalPerGram, 60.0);
    EXPECT_DOUBLE_EQ(bread.proteinGrams() * kProteinKcalPerGram, 12.0);
    EXPECT_DOUBLE_EQ(bread.fatGrams() * kFatKcalPerGram, 7.2);
    EXPECT_EQ(bread.kcal, 80);
    // Skim milk's 0.9 g of fat is the 9 dg that lunch's fat sum in the meal-figure tests relies
    // on.
    EXPECT_DOUBLE_EQ(servingNutrients(FoodGroup::SkimMilk).fatGrams(), 0.9);
}

TEST(ServingNutrientsTest, GroupsHoldOnlyTheirNutrients) {
    struct Row {
        FoodGroup group;
        bool carb, protein, fat;
    };
    // Fruit carries carbohydrate only and fat carries fat only; vegetable carries carbohydrate and
    // protein; the three meats carry protein and fat.
    const Row rows[] = {
        {FoodGroup::Fruit, true, false, false},        {FoodGroup::Fat, false, false, true},
        {FoodGroup::Vegetable, true, true, false},     {FoodGroup::LeanMeat, false, true, true},
        {FoodGroup::MediumFatMeat, false, true, true}, {FoodGroup::HighFatMeat, false, true, true},
    };
    for (const Row& row : rows) {
        // token names the group, so a failing row can be identified.
        SCOPED_TRACE(std::string(token(row.group)));
        const ServingNutrients& serving = servingNutrients(row.group);
        EXPECT_EQ(serving.carbDecigrams > 0, row.carb);
        EXPECT_EQ(serving.proteinDecigrams > 0, row.protein);
        EXPECT_EQ(serving.fatDecigrams > 0, row.fat);
    }
}

TEST(ServingPlansTest, StoredCaloriesFollowTheKcalColumnAndSharesAddUpTo100) {
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const ServingPlan& plan = servingPlan(level);
        int kcal = 0;
        for (PlanRow row : kPlanRows) {
            for (MealSlot meal : kMeals) {
                // A plan row is mapped through receivingGroup to the food group whose per-serving
                // calories it is charged at.
                kcal += plan.count(row, meal) * servingNutrients(receivingGroup(row)).kcal;
            }
        }
        EXPECT_EQ(plan.summary.kcal, kcal);
        // The stored shares must add up to exactly 100, even where Calc's own rounding gives 101
        // (level 2 in the Calc tests).
        EXPECT_EQ(plan.summary.carbPercent + plan.summary.proteinPercent + plan.summary.fatPercent,
                  100);
    }
}

TEST(ServingPlansTest, LevelsOutsideOneToTenDoNotExist) {
    // servingPlan throws std::out_of_range outside 1 to 10, while dailyTargetKcal runs from 1200
    // at level 1 to 3000 at level 10.
    EXPECT_THROW(servingPlan(0), std::out_of_range);
    EXPECT_THROW(servingPlan(11), std::out_of_range);
    EXPECT_EQ(dailyTargetKcal(1), 1200);
    EXPECT_EQ(dailyTargetKcal(10), 3000);
}

} // namespace
} // namespace corvanta
