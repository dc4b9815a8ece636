#pragma once

#include <QTemporaryDir>
#include <QtGlobal>
#include <optional>

namespace corvanta {

// A desktop session always has XDG_RUNTIME_DIR; a run from ssh, cron, CI or `sudo` often has
// not, and Qt then warns about it and makes a folder of its own that stays behind. Where it is
// missing, the program gets a private one for as long as this object lives, removed afterwards
// (QTemporaryDir makes it 0700, as Qt wants the folder to be). Make it before the application.
class PrivateRuntimeDir {
public:
    PrivateRuntimeDir() {
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            dir_.emplace();
            if (dir_->isValid()) {
                qputenv("XDG_RUNTIME_DIR", dir_->path().toLocal8Bit());
            }
        }
    }
    ~PrivateRuntimeDir() {
        if (dir_) {
            qunsetenv("XDG_RUNTIME_DIR");
        }
    }
    PrivateRuntimeDir(const PrivateRuntimeDir&) = delete;
    PrivateRuntimeDir& operator=(const PrivateRuntimeDir&) = delete;

private:
    std::optional<QTemporaryDir> dir_;
};

} // namespace corvanta
