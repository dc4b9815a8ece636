#include "printing/PdfFileDestination.h"

#include "core/Failure.h"
#include "core/Translation.h"

#include <QByteArray>
#include <QSaveFile>

namespace corvanta {

void PdfFileDestination::deliver(const QByteArray& pdf) {
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.commit()) {
        const QString why = file.errorString();
        file.cancelWriting();
        throw failure::saving(fillIn(translate("Sheet", "\"%1\" could not be written (%2)."),
                                     {path_.toStdString(), why.toStdString()}));
    }
}

} // namespace corvanta
