#pragma once

#include <string>

namespace corvanta {

struct ProgramVersion {
    int major;
    int minor;
    int revision;
};

// The running program as the handlers know it: what the error report names it by, and its end.
class Program {
public:
    virtual ~Program() = default;

    // Closes every window and ends the process at once with status 0.
    [[noreturn]] virtual void end() = 0;
    // The base name of the running program file, without directory and extension.
    virtual std::string fileBaseName() const = 0;
    virtual ProgramVersion version() const = 0;
};

} // namespace corvanta
