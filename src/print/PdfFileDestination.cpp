/*
 * Writes a finished PDF to path_ through QSaveFile, so the target is replaced only on a successful
 * commit; any failure throws a saving Failure.
 */
#include "print/PdfFileDestination.h"

#include "core/Failure.h"

#include <QByteArray>
#include <QSaveFile>

namespace corvanta {

void PdfFileDestination::deliver(const QByteArray& pdf) {
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.commit()) {
        // Read before cancelWriting, which could replace the error text.
        const QString why = file.errorString();
        file.cancelWriting();
        throw failure::saving("\"" + path_.toStdString() + "\" could not be written (" +
                              why.toStdString() + ").");
    }
}

} // namespace corvanta
