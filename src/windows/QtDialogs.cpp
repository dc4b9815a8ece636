#include "windows/QtDialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace corvanta {
namespace {

QMessageBox::Icon toQt(Icon icon) {
    return icon == Icon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon;
}

} // namespace

Answer QtDialogs::show(const Message& message) {
    // The text is shown as it is, in the box's own label, which wraps a line too long for the
    // screen: nothing is cut at the box's edge. The error report's line ends (a line feed and a
    // carriage return) show as a break between paragraphs.
    QMessageBox box(toQt(message.icon), QString::fromStdString(message.caption),
                    QString::fromStdString(message.text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    QMessageBox::StandardButton first = QMessageBox::Ok;
    switch (message.buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        first = QMessageBox::Yes;
        break;
    case Buttons::SaveDiscardCancel:
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        first = QMessageBox::Save;
        break;
    }
    box.setDefaultButton(first);
    // Escape answers OK in an error report: only an explicit Cancel ends the program. In a
    // Yes/No question it answers No, and in Save/Discard/Cancel it cancels.
    box.setEscapeButton(message.buttons == Buttons::YesNo               ? QMessageBox::No
                        : message.buttons == Buttons::SaveDiscardCancel ? QMessageBox::Cancel
                                                                        : QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);

    switch (box.exec()) {
    case QMessageBox::Cancel:
        return Answer::Cancel;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Save:
        return Answer::Save;
    case QMessageBox::Discard:
        return Answer::Discard;
    default:
        // Any other way of closing the box counts as the answer that ends nothing.
        return unansweredAnswer(message.buttons);
    }
}

void QtDialogs::beep() {
    QApplication::beep();
}

} // namespace corvanta
