#include "windows/Announcement.h"

#include "windows/BoxAccessible.h"
#include "windows/FormWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLineEdit>

namespace corvanta {
namespace {

constexpr int kWhileModalRetry = 500;

QAccessibleInterface* roleFactory(const QString& key, QObject* object) {
    // The planner's boxes, before Qt's own line edit answers for them.
    if (key == QLatin1String("QLineEdit")) {
        auto* box = qobject_cast<QLineEdit*>(object);
        return box != nullptr && box->property(kFigureBox).toBool() ? new BoxAccessible(box)
                                                                    : nullptr;
    }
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
    connect(&delay_, &QTimer::timeout, this, [this] { announce(pending_); });
}

void Announcement::announce(const QString& text) {
    // While a message box waits for its answer, the screen reader is reading that: wait too.
    if (QApplication::activeModalWidget() != nullptr) {
        pending_ = text;
        delay_.start(kWhileModalRetry);
        return;
    }
    delay_.stop();
    lastAnnounced_ = text;
    // A notification is spoken when it appears: hide it, rename it, show it again.
    hide();
    setAccessibleName(text);
    show();
}

namespace {

QAccessible::UpdateHandler quietBefore = nullptr;

bool isQuieted(const QAccessibleEvent* event) {
    switch (event->type()) {
    // A selection the program drops, as a handler rewrites a box, is no news even in the box
    // that has the focus.
    case QAccessible::TextSelectionChanged:
        return qobject_cast<const QLineEdit*>(event->object()) != nullptr;
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::ValueChanged:
    case QAccessible::DescriptionChanged: {
        const auto* box = qobject_cast<const QLineEdit*>(event->object());
        return box != nullptr && !box->hasFocus();
    }
    default:
        return false;
    }
}

void quietUpdates(QAccessibleEvent* event) {
    if (isQuieted(event)) {
        return;
    }
    // Passed on as if no handler were installed: Qt's own way to the screen reader.
    QAccessible::installUpdateHandler(quietBefore);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(quietUpdates);
}

} // namespace

QuietBoxes::QuietBoxes()
    : before_(QAccessible::installUpdateHandler(quietUpdates)) {
    if (before_ != quietUpdates) {
        quietBefore = before_;
    }
}

QuietBoxes::~QuietBoxes() {
    QAccessible::installUpdateHandler(before_);
}

void installAccessibleRoles() {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(roleFactory);
        installed = true;
    }
}

} // namespace corvanta
