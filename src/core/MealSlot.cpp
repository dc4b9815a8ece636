/*
 * Maps each of the five columns to the letter used in box names and to its English heading. Both
 * tables are indexed by the MealSlot value, so their entries must follow the enum's order, with
 * the total last.
 */
#include "core/MealSlot.h"

#include "core/Translation.h"

namespace corvanta {
namespace {

constexpr std::array<char, kColumns.size()> kLetters{'A', 'N', 'P', 'S', 'T'};
constexpr std::array<std::string_view, kColumns.size()> kLabels{
    CORVANTA_MARK_TEXT("MealSlot", "Breakfast"), CORVANTA_MARK_TEXT("MealSlot", "Lunch"),
    CORVANTA_MARK_TEXT("MealSlot", "Dinner"), CORVANTA_MARK_TEXT("MealSlot", "Snack"),
    CORVANTA_MARK_TEXT("MealSlot", "Total")};

} // namespace

char letter(MealSlot slot) {
    return kLetters.at(indexOf(slot));
}

std::string_view columnLabel(MealSlot slot) {
    return kLabels.at(indexOf(slot));
}

} // namespace corvanta
