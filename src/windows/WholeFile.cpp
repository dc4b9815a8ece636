#include "windows/WholeFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace corvanta {

QString writeWholeFile(const QString& path, const QByteArray& contents) {
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
        return target.isDir()
                   ? QCoreApplication::translate("WholeFile", "it is a folder")
                   : QCoreApplication::translate("WholeFile",
                                                 "it is not a regular file (a device, a pipe or "
                                                 "a socket), which is never replaced");
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    // A write that fits Qt's buffer succeeds whatever the disk says; the flush shows a full disk,
    // and the size written must be the size given.
    errno = 0;
    if (file.write(contents) != contents.size() || !file.flush() ||
        file.size() != contents.size()) {
        // The system's own word (no space left, file too large, ...), which Qt does not always
        // keep.
        const int lost = errno;
        QString why =
            lost != 0 ? QString::fromLocal8Bit(std::strerror(lost))
            : file.error() != QFileDevice::NoError
                ? file.errorString()
                : QCoreApplication::translate("WholeFile", "the disk took only part of it");
        file.cancelWriting();
        return why;
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return {};
}

} // namespace corvanta
