#include "platform/Announcement.h"

#include "platform/FormWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>

namespace corvanta {
namespace {

constexpr int kWhileModalRetry = 500;

QAccessibleInterface* roleFactory(const QString& key, QObject* object) {
    // Qt asks for each class name up the hierarchy; answer once, for the plain widget.
    if (key != QLatin1String("QWidget")) {
        return nullptr;
    }
    if (auto* announcement = dynamic_cast<Announcement*>(object)) {
        return new QAccessibleWidget(announcement, QAccessible::Notification);
    }
    if (auto* window = dynamic_cast<FormWindow*>(object)) {
        return new QAccessibleWidget(window, window->accessibleRole());
    }
    return nullptr;
}

} // namespace

Announcement::Announcement(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("corvanta_announcement"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    hide();
    delay_.setSingleShot(true);
    connect(&delay_, &QTimer::timeout, this, [this] {
        if (pending_) {
            announce(pending_());
        }
    });
}

void Announcement::announce(const QString& text) {
    // While a message box waits for its answer, the screen reader is reading that: wait too.
    if (QApplication::activeModalWidget() != nullptr) {
        announceAfter(kWhileModalRetry, [text] { return text; });
        return;
    }
    lastAnnounced_ = text;
    // A notification is spoken when it appears: hide it, rename it, show it again.
    hide();
    setAccessibleName(text);
    show();
}

void Announcement::announceAfter(int milliseconds, std::function<QString()> text) {
    pending_ = std::move(text);
    delay_.start(milliseconds);
}

void installAccessibleRoles() {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(roleFactory);
        installed = true;
    }
}

} // namespace corvanta
