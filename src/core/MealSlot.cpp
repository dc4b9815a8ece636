#include "core/MealSlot.h"

#include "core/Translation.h"

namespace corvanta {
namespace {

constexpr std::array<char, kColumns.size()> kLetters{'A', 'N', 'P', 'S', 'T'};
constexpr std::array<std::string_view, kColumns.size()> kLabels{
    QT_TRANSLATE_NOOP("MealSlot", "Breakfast"), QT_TRANSLATE_NOOP("MealSlot", "Lunch"),
    QT_TRANSLATE_NOOP("MealSlot", "Dinner"), QT_TRANSLATE_NOOP("MealSlot", "Snack"),
    QT_TRANSLATE_NOOP("MealSlot", "Total")};

} // namespace

char letter(MealSlot slot) {
    return kLetters.at(indexOf(slot));
}

std::string_view columnLabel(MealSlot slot) {
    return kLabels.at(indexOf(slot));
}

} // namespace corvanta
