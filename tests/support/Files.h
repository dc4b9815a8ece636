#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

namespace corvanta::test {

// Writes a file the test needs, whole, replacing what was there; returns its path.
inline QString writeFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    EXPECT_EQ(file.write(contents), contents.size()) << path.toStdString();
    return path;
}

} // namespace corvanta::test
