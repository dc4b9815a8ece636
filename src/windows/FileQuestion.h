#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace corvanta {

// The folder a file dialog starts in when the file has none yet: the user's documents folder,
// else the home folder.
QString documentsFolder();

// What a file dialog asks: which file to open, or where to save one.
struct FileQuestion {
    QString title{};
    // The dialog's object name, by which tests and screen readers find it.
    QString objectName{};
    // The name filters, the first chosen at first; saving, the suffix each adds to a name typed
    // without one.
    QStringList filters{};
    QStringList suffixes{};
    // The folder it starts in (empty: the documents folder) and the file name it offers.
    QString folder{};
    QString fileName{};
    bool opening = false;
};

// Asks in the desktop's file dialog, modal over `parent`; the path chosen, or none when the user
// cancels. Saving over an existing file, the dialog itself asks first.
QString askFilePath(QWidget* parent, const FileQuestion& question);

} // namespace corvanta
