/*
 * Checks that ending the program from inside a handler ends the whole process at once with status
 * zero. runScenario reruns this test binary as a child process on a named scenario and reads its
 * standard output. It returns the exit code, a crash flag and that output. Each test also asserts
 * that no "handler returned" line appears, showing that control never came back to the handler.
 */
#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

namespace corvanta {
namespace {

struct ChildRun {
    // The defaults describe a run that never finished, so a child that is not started or never
    // finishes cannot pass as a clean exit.
    int exitCode = -1;
    bool crashed = true;
    QString output;
};

// Runs this test program again with a scenario of ShellTestMain.cpp, on real Qt dialogs.
ChildRun runScenario(const QString& scenario) {
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--scenario"), scenario});
    // Waits up to 30 seconds. A timeout fails the test, but the fields are still read and
    // returned.
    EXPECT_TRUE(child.waitForFinished(30000)) << scenario.toStdString();
    return {child.exitCode(), child.exitStatus() == QProcess::CrashExit,
            QString::fromUtf8(child.readAllStandardOutput())};
}

TEST(ProgramEndTest, CancelInAnErrorReportEndsTheProcessAtOnceWithStatusZero) {
    const ChildRun run = runScenario(QStringLiteral("calc-then-cancel"));
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exitCode, 0);
    // Exactly one error box appears, so the Cancel ended the run before any second report could be
    // shown.
    EXPECT_EQ(run.output.count(QStringLiteral("box: Error Message")), 1)
        << run.output.toStdString();
    EXPECT_TRUE(
        run.output.contains(QStringLiteral("Error 1001 in Sub UCalcBtn_Click() (Line = 0)")));
    EXPECT_FALSE(run.output.contains(QStringLiteral("handler returned")));
}

TEST(ProgramEndTest, YesToDoneEndsTheProcessAtOnceWithStatusZero) {
    const ChildRun run = runScenario(QStringLiteral("done-then-yes"));
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.output.contains(QStringLiteral("box: Corvanta")));
    EXPECT_FALSE(run.output.contains(QStringLiteral("handler returned")));
}

} // namespace
} // namespace corvanta
