#pragma once

#include <QString>

class QByteArray;

namespace corvanta {

// Writes a file whole or not at all, the one way the program writes a file: the contents go to
// a temporary file beside it, are flushed and their size checked, and only then take the
// file's place. On any error (a full disk, a quota, an I/O error) the old file stays as it was
// and no temporary file is left. A path that names something other than a regular file (a
// device, a pipe, a socket, a folder) is refused: it is never replaced. Returns the reason the
// file was not written, in the user's language; empty once it is.
QString writeWholeFile(const QString& path, const QByteArray& contents);

} // namespace corvanta
