#pragma once

#include "printing/SheetDestination.h"

#include <QString>

namespace corvanta {

// A PDF file as the sheet's destination. The file is written whole or not at all: a sheet that
// cannot be written leaves no file, nor a part of one, and an existing file stays as it was.
class PdfFileDestination : public SheetDestination {
public:
    PdfFileDestination(QString path, const QPageSize& paper)
        : path_(std::move(path))
        , paper_(paper) {}

    QPageSize paper() override { return paper_; }
    void deliver(const QByteArray& pdf) override;
    // Whether the sheet is in the file.
    bool written() const { return written_; }

private:
    QString path_;
    QPageSize paper_;
    bool written_ = false;
};

} // namespace corvanta
