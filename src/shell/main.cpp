#include "platform/Announcement.h"
#include "platform/Colours.h"
#include "platform/Fonts.h"
#include "platform/QtDialogs.h"
#include "platform/QtProgram.h"
#include "platform/Version.h"
#include "print/CupsPrintQueue.h"
#include "print/QtPrinterDevice.h"
#include "shell/Application.h"
#include "shell/ApplicationIcon.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvanta"));
    QApplication::setApplicationVersion(QString::fromUtf8(corvanta::kVersionString.data()));
    // Lets Wayland and X11 shells match the windows to the desktop entry. The display name is
    // left to default to the application name: set explicitly, Qt would append it to every
    // window caption.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.corvanta.Corvanta"));

    corvanta::setApplicationIconSoon();
    corvanta::installFontSubstitutes();
    corvanta::installAccessibleRoles();
    // The windows' colours are laid out against a light window: keep one under a dark theme.
    QApplication::setPalette(corvanta::lightPalette());

    corvanta::QtDialogs dialogs;
    corvanta::QtProgram program;
    corvanta::CupsPrintQueue printQueue;
    corvanta::QtPrinterDevice printer(printQueue);
    corvanta::Application corvanta(dialogs, program, printer);
    corvanta.start();
    QApplication::exec();
    return 0;
}
