#include "windows/QtProgram.h"

#include "handlers/Version.h"

#include <QApplication>
#include <QFileInfo>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#ifdef CORVANTA_LEAK_CHECK_AT_EXIT
#include <sanitizer/lsan_interface.h>
#endif

namespace corvanta {

void QtProgram::end() {
    // Every window closes and the process ends at once: no further handler runs.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    std::fflush(nullptr);
#ifdef CORVANTA_LEAK_CHECK_AT_EXIT
    // _Exit skips the sanitizer's own check at exit; what is still in use is no leak.
    __lsan_do_leak_check();
#endif
    std::_Exit(EXIT_SUCCESS);
}

std::string QtProgram::fileBaseName() const {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
}

ProgramVersion QtProgram::version() const {
    return kProgramVersion;
}

} // namespace corvanta
