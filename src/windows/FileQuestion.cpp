/*
 * Runs the desktop's file dialog, set up from a FileQuestion, modally, and returns the first path
 * chosen, or an empty string when nothing is chosen.
 */
#include "windows/FileQuestion.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace corvanta {

QString documentsFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // If there is no documents location, or it does not exist on disk, the home folder is used
    // instead.
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QDir::homePath();
    }
    return folder;
}

QString askFilePath(QWidget* parent, const FileQuestion& question) {
    // QFileDialog takes all the filters as one string, separated by ";;".
    QFileDialog dialog(parent, question.title,
                       question.folder.isEmpty() ? documentsFolder() : question.folder,
                       question.filters.join(QStringLiteral(";;")));
    dialog.setObjectName(question.objectName);
    dialog.setAcceptMode(question.opening ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(question.opening ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!question.opening && !question.suffixes.isEmpty()) {
        dialog.setDefaultSuffix(question.suffixes.constFirst());
        // Another filter chosen, a name typed without a suffix gets that filter's.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, &question](const QString& filter) {
                             // Filters and suffixes are paired by index. A filter with no suffix
                             // at its index keeps the default suffix it had before.
                             const qsizetype index = question.filters.indexOf(filter);
                             if (index >= 0 && index < question.suffixes.size()) {
                                 dialog.setDefaultSuffix(question.suffixes.at(index));
                             }
                         });
    }
    if (!question.fileName.isEmpty()) {
        dialog.selectFile(question.fileName);
    }
    // A cancelled dialog, or one with no selected file, returns an empty path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace corvanta
