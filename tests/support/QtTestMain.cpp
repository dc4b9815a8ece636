// The main() of the test programs that need a QApplication: headless on Qt's offscreen
// platform unless the caller chose one. It picks the platform itself, since test discovery runs
// the binary without the tests' environment.
#include "windows/Announcement.h"
#include "windows/Fonts.h"
#include "windows/PrivateRuntimeDir.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const corvanta::PrivateRuntimeDir runtimeDir;
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    corvanta::installFontSubstitutes();
    corvanta::installAccessibleRoles();
    return RUN_ALL_TESTS();
}
