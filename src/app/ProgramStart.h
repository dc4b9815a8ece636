#pragma once

namespace corvanta {

// Runs the program as its command line asks: its windows (which need a graphical session), its
// help or version, or the sheet of a level written to a PDF file without any window. Returns
// the process's exit status.
int runProgram(int argc, char* argv[]);

} // namespace corvanta
