#pragma once

#include <QTemporaryDir>
#include <QtGlobal>
#include <optional>

namespace corvanta::test {

// A desktop session always has XDG_RUNTIME_DIR; a test run under CI or `sudo` often has not, and
// Qt then warns about it on every start of a test program. Where it is missing, the test program
// gets a private one for as long as this object lives (QTemporaryDir makes it 0700, as Qt
// wants the folder to be).
class TestRuntimeDir {
public:
    TestRuntimeDir() {
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            dir_.emplace();
            if (dir_->isValid()) {
                qputenv("XDG_RUNTIME_DIR", dir_->path().toLocal8Bit());
            }
        }
    }

private:
    std::optional<QTemporaryDir> dir_;
};

} // namespace corvanta::test
