/*
 * Presents one QLineEdit to screen readers as editable text, answering the accessible text and
 * editable-text queries directly from the box's current text, selection and cursor. Nothing is
 * cached: each query reads the box afresh, so a figure rewritten by a handler is what the next
 * query sees. The box is treated as having at most one selection, at index 0. Every edit made
 * through the screen reader goes through replaceText, which rebuilds the whole text and sets it on
 * the box.
 */
#include "windows/BoxAccessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <algorithm>

namespace corvanta {

BoxAccessible::BoxAccessible(QLineEdit* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

QLineEdit* BoxAccessible::box() const {
    // The constructor only accepts a QLineEdit, so the widget here is always one.
    return static_cast<QLineEdit*>(widget());
}

QString BoxAccessible::text(QAccessible::Text kind) const {
    // The box's text is reported as its value; name, description and the other kinds come from
    // QAccessibleWidget.
    if (kind == QAccessible::Value) {
        return box()->text();
    }
    return QAccessibleWidget::text(kind);
}

QAccessible::State BoxAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // Both flags are read from the box on every query, so switching a box to read-only is reported
    // without making a new interface.
    state.readOnly = box()->isReadOnly();
    state.editable = !box()->isReadOnly();
    state.selectableText = true;
    state.multiLine = false;
    return state;
}

void* BoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    // The text interface is always offered, but the editing one only while the box accepts typing.
    if (type == QAccessible::EditableTextInterface && !box()->isReadOnly()) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

void BoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // Only index 0 can have a selection; any other index, or no selection, reports 0 to 0. For
    // example, a selection starting at 2 with length 3 reports 2 to 5.
    if (selectionIndex == 0 && box()->hasSelectedText()) {
        *startOffset = box()->selectionStart();
        *endOffset = *startOffset + box()->selectionLength();
    }
}

int BoxAccessible::selectionCount() const {
    return box()->hasSelectedText() ? 1 : 0;
}

void BoxAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void BoxAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        box()->deselect();
    }
}

void BoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        // QLineEdit takes a start and a length, so offsets 1 to 4 become setSelection(1, 3).
        box()->setSelection(startOffset, endOffset - startOffset);
    }
}

int BoxAccessible::cursorPosition() const {
    return box()->cursorPosition();
}

void BoxAccessible::setCursorPosition(int position) {
    box()->setCursorPosition(position);
}

QString BoxAccessible::text(int startOffset, int endOffset) const {
    const QString all = box()->text();
    // A negative or too-large end means the end of the text, and the start is clamped into 0..end;
    // for "12.50", (3, -1) gives "50".
    if (endOffset < 0 || endOffset > all.size()) {
        endOffset = static_cast<int>(all.size());
    }
    startOffset = std::clamp(startOffset, 0, endOffset);
    return all.mid(startOffset, endOffset - startOffset);
}

int BoxAccessible::characterCount() const {
    return static_cast<int>(box()->text().size());
}

QRect BoxAccessible::characterRect(int offset) const {
    const QString all = box()->text();
    // An offset outside the text has no rectangle.
    if (offset < 0 || offset >= all.size()) {
        return {};
    }
    // The boxes' figures fit them: laid out from the left of the text area, unscrolled.
    const QFontMetrics metrics(box()->font());
    const QRect area = box()->contentsRect().marginsRemoved(box()->textMargins());
    const int left = area.left() + metrics.horizontalAdvance(all.left(offset));
    const QRect character(left, area.top() + (area.height() - metrics.height()) / 2,
                          metrics.horizontalAdvance(all.at(offset)), metrics.height());
    // The rectangle is in screen coordinates, because screen readers expect positions on the
    // screen.
    return {box()->mapToGlobal(character.topLeft()), character.size()};
}

int BoxAccessible::offsetAtPoint(const QPoint& point) const {
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void BoxAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // Only the start is used: the cursor is moved there.
    static_cast<void>(endIndex);
    box()->setCursorPosition(startIndex);
}

QString BoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One run over the whole text, with no attributes of its own.
    static_cast<void>(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void BoxAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void BoxAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

// Out-of-range offsets are clamped before the replace. For example, "100" with (1, 2, "5") becomes
// "150", with the cursor left at 2, after the inserted text.
void BoxAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    QString all = box()->text();
    endOffset = std::clamp(endOffset, 0, static_cast<int>(all.size()));
    startOffset = std::clamp(startOffset, 0, endOffset);
    all.replace(startOffset, endOffset - startOffset, text);
    box()->setText(all);
    box()->setCursorPosition(startOffset + static_cast<int>(text.size()));
}

} // namespace corvanta
