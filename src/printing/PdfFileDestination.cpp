/*
 * Writes the laid-out PDF with writeWholeFile, and throws a saving failure naming the path and the
 * reason when that fails; written() turns true only after a successful write.
 */
#include "printing/PdfFileDestination.h"

#include "core/Failure.h"
#include "core/Translation.h"
#include "windows/WholeFile.h"

#include <QByteArray>

namespace corvanta {

void PdfFileDestination::deliver(const QByteArray& pdf) {
    const QString why = writeWholeFile(path_, pdf);
    if (!why.isEmpty()) {
        throw failure::saving(fillIn(translate("Sheet", "\"%1\" could not be written (%2)."),
                                     {path_.toStdString(), why.toStdString()}));
    }
    written_ = true;
}

} // namespace corvanta
