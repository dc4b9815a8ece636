// The second yardstick for Corvanta's start-up: the least its start-up screens need, a small
// window with one line of text shown first, then an empty window maximized.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel title(QStringLiteral("Corvanta version 1.00"));
    title.setWindowTitle(QStringLiteral("Floor"));
    title.resize(511, 324);
    title.show();
    QWidget backdrop;
    backdrop.showMaximized();
    return QApplication::exec();
}
