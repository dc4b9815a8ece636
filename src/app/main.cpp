/*
 * Hands the command line to runProgram and returns the exit status it gives.
 */
#include "app/ProgramStart.h"

int main(int argc, char* argv[]) {
    return corvanta::runProgram(argc, argv);
}
