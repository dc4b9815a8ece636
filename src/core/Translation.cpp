/*
 * Keeps one installed translator in a file-local pointer that translate() consults on each call,
 * giving back the English text while none is installed; fillIn() replaces %1 to %9 in one
 * left-to-right pass.
 */
#include "core/Translation.h"

namespace corvanta {
namespace {

TextTranslator installedTranslator = nullptr;

} // namespace

void installTextTranslator(TextTranslator translator) {
    installedTranslator = translator;
}

std::string translate(const char* context, const char* text) {
    return installedTranslator != nullptr ? installedTranslator(context, text) : std::string(text);
}

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string filled;
    filled.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // Only one digit is read, so %10 becomes the first value then 0; a %N beyond the values
        // given, or a lone final %, is copied as written.
        if (pattern[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < values.size()) {
            filled.append(*(values.begin() + (next - '1')));
            ++i;
        } else {
            filled.push_back(pattern[i]);
        }
    }
    return filled;
}

} // namespace corvanta
