#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a fixed text of a context for translation where it stands in a table; the text itself is
// what the table holds. Qt's lupdate reads it as its own QT_TRANSLATE_NOOP (an alias it is given
// wherever it runs: src/app/CMakeLists.txt and the translations check).
#define CORVANTA_MARK_TEXT(context, text) text

namespace corvanta {

// Renders one of the program's fixed texts in the user's language: the text as written in the
// program (English), and the context it belongs to.
using TextTranslator = std::string (*)(const char* context, const char* text);

// Installs the translator of the program's fixed texts; without one they stay in English. The
// windows' start-up installs Qt's.
void installTextTranslator(TextTranslator translator);

// A fixed text of the program in the user's language, e.g.
// translate("Messages", "Are you sure you want to EXIT the program").
std::string translate(const char* context, const char* text);

// The pattern with %1, %2, ... replaced by the values in order, e.g.
// fillIn("Error %1 in %2", {"1001", "Sub F()"}). A value is put in as it is, even where it holds
// a % of its own.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

} // namespace corvanta
