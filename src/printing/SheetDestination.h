#pragma once

#include <QCoreApplication>
#include <QPageSize>
#include <QString>

class QByteArray;

namespace corvanta {

// Where a finished sheet goes: a printer, or a PDF file.
class SheetDestination {
public:
    virtual ~SheetDestination() = default;

    // The paper to lay the sheet out on. Throws the printer failure when the sheet cannot go
    // anywhere (no printer, say), before anything is laid out.
    virtual QPageSize paper() = 0;
    // Hands the finished sheet, a PDF document, on. Throws the printer failure when it cannot.
    virtual void deliver(const QByteArray& pdf) = 0;
};

// The sheet's title, the PDF document's and the print job's, in the user's language.
inline QString sheetTitle() {
    return QCoreApplication::translate("Sheet", "Corvanta meal plan");
}

} // namespace corvanta
