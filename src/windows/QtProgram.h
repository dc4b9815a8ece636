#pragma once

#include "handlers/Program.h"

namespace corvanta {

// The running Qt program: its file name and version, and its end at once.
class QtProgram : public Program {
public:
    [[noreturn]] void end() override;
    std::string fileBaseName() const override;
    ProgramVersion version() const override;
};

} // namespace corvanta
