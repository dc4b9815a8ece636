#pragma once

namespace corvanta {

// Renders the program in the user's language: its own catalogue and Qt's (for the standard
// buttons and the command line's own words), chosen as desktop programs choose (LANGUAGE, then
// LC_ALL, LC_MESSAGES and LANG), and its plain layers' fixed texts through the same catalogue.
// English, the language the program is written in, needs no catalogue. Call once, after the
// application object exists.
void installTranslations();

} // namespace corvanta
