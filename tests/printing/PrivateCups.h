#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <memory>

namespace corvanta::test {

// A CUPS server of the test's own: cupsd from the system with its configuration, spool and
// state in a temporary folder, listening on a Unix socket there and on no network port. Its
// queues write each job to a file through a small backend ("capture:/path/file.pdf"), and the
// options the job came with beside it (file.pdf.options). CUPS_SERVER points libcups and the
// command-line tools at it; HOME keeps the user's own printer choices out. The server and its
// tools are called by their full paths: the administration tools live in /usr/sbin, which a
// normal user's PATH does not name.
class PrivateCups {
public:
    PrivateCups() {
        root_ = dir_.path();
        // The backend runs as the print system's own user and must reach the output folder.
        QFile::setPermissions(root_, QFileDevice::Permissions(0x7755));
        qputenv("CUPS_SERVER", socket().toLocal8Bit());
        qputenv("HOME", root_.toLocal8Bit());
        qunsetenv("LPDEST");
        qunsetenv("PRINTER");
    }

    ~PrivateCups() { stop(); }

    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    QString socket() const { return root_ + QStringLiteral("/cups.sock"); }
    QString output(const QString& queue) const {
        return root_ + QStringLiteral("/out/") + queue + QStringLiteral(".pdf");
    }
    // The options the last job of the queue came with, as the backend was given them.
    QString jobOptions(const QString& queue) const {
        QFile file(output(queue) + QStringLiteral(".options"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed()
                                              : QString();
    }
    QString home() const { return root_; }

    // Starts a server with no queues; returns whether it answers.
    bool start() {
        stop();
        const QString state = root_ + QStringLiteral("/server");
        QDir(state).removeRecursively();
        for (const char* sub : {"spool", "cache", "state", "log", "ppd", "bin/backend"}) {
            QDir().mkpath(state + QLatin1Char('/') + QLatin1String(sub));
        }
        QDir(root_ + QStringLiteral("/out")).removeRecursively();
        // The user's own printer choices (lpoptions) of an earlier server.
        QDir(root_ + QStringLiteral("/.cups")).removeRecursively();
        QDir().mkpath(root_ + QStringLiteral("/out"));
        QFile::setPermissions(root_ + QStringLiteral("/out"), QFileDevice::Permissions(0x7777));
        for (const QFileInfo& entry : QDir(QStringLiteral("/usr/lib/cups"))
                                          .entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (entry.fileName() != QLatin1String("backend")) {
                QFile::link(entry.filePath(), state + QStringLiteral("/bin/") + entry.fileName());
            }
        }
        // The network printer's backend, for a printer that cannot be reached.
        QFile::link(QStringLiteral("/usr/lib/cups/backend/socket"),
                    state + QStringLiteral("/bin/backend/socket"));
        const QString backend = state + QStringLiteral("/bin/backend/capture");
        write(backend,
              "#!/bin/sh\n"
              "# Writes the job into the file that the device URI names.\n"
              "[ $# -eq 0 ] && exit 0\n"
              "out=${DEVICE_URI#capture:}\n"
              "if [ $# -ge 6 ]; then cat \"$6\" >\"$out.part\"; else cat >\"$out.part\"; fi\n"
              "printf '%s\\n' \"$5\" >\"$out.options\"\n"
              "chmod 644 \"$out.part\" && mv \"$out.part\" \"$out\"\n");
        QFile::setPermissions(backend, QFileDevice::Permissions(0x7755));
        write(state + QStringLiteral("/cupsd.conf"),
              "Listen " + socket().toLocal8Bit() +
                  "\n"
                  "LogLevel warn\nDefaultPaperSize None\nBrowsing No\nWebInterface "
                  "No\nDefaultAuthType None\n"
                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                  "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                  "</Policy>\n");
        const QByteArray s = state.toLocal8Bit();
        write(state + QStringLiteral("/cups-files.conf"),
              "ServerRoot " + s + "\nServerBin " + s + "/bin\nRequestRoot " + s +
                  "/spool\nTempDir " + s + "/spool\nCacheDir " + s + "/cache\nStateDir " + s +
                  "/state\nErrorLog " + s + "/log/error_log\nAccessLog " + s +
                  "/log/access_log\nPageLog " + s + "/log/page_log\nSandboxing Relaxed\n");
        QFile::remove(socket());
        server_ = std::make_unique<QProcess>();
        server_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_->start(QStringLiteral("/usr/sbin/cupsd"),
                       {QStringLiteral("-f"), QStringLiteral("-c"), state + "/cupsd.conf",
                        QStringLiteral("-s"), state + "/cups-files.conf"});
        if (!server_->waitForStarted(10000)) {
            return false;
        }
        for (int i = 0; i < 200; ++i) {
            if (QFileInfo::exists(socket()) &&
                run({QStringLiteral("lpstat"), QStringLiteral("-r")})) {
                return true;
            }
            QThread::msleep(25);
        }
        return false;
    }

    void stop() {
        if (server_) {
            server_->terminate();
            server_->waitForFinished(10000);
            server_.reset();
        }
    }

    // Adds a queue that writes its jobs to output(name), accepting jobs and enabled; `options`
    // are the queue's own default options, e.g. {"-o", "media=na_letter_8.5x11in"}.
    bool addQueue(const QString& name, const QStringList& options = {}) const {
        return run(QStringList{QStringLiteral("lpadmin"), QStringLiteral("-p"), name,
                               QStringLiteral("-E"), QStringLiteral("-v"),
                               QStringLiteral("capture:") + output(name), QStringLiteral("-m"),
                               QStringLiteral("raw")} +
                   options);
    }

    // Adds a queue like addQueue() whose printer describes itself (in a PPD file) as holding
    // `paper`, "Letter" or "A4", by default, and taking PDF as it is.
    bool addQueueWithPaper(const QString& name, const QString& paper) const {
        const QString ppd = root_ + QStringLiteral("/") + name + QStringLiteral(".ppd");
        QByteArray text =
            "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
            "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"TEST.PPD\"\n"
            "*Manufacturer: \"Test\"\n*Product: \"(Test)\"\n*ModelName: \"Test\"\n"
            "*ShortNickName: \"Test\"\n*NickName: \"Test\"\n*PSVersion: \"(3010.000) 0\"\n"
            "*LanguageLevel: \"3\"\n*ColorDevice: False\n*DefaultColorSpace: Gray\n"
            "*FileSystem: False\n*Throughput: \"1\"\n*LandscapeOrientation: Plus90\n"
            "*TTRasterizer: Type42\n*cupsFilter: \"application/pdf 0 -\"\n";
        // Each paper: its PPD name, and its size and printable area in points.
        struct Size {
            const char* name;
            const char* dimension;
            const char* area;
        };
        static const Size kSizes[] = {
            {"Letter/US Letter", "612 792", "18 36 594 756"},
            {"A4/A4", "595 842", "18 36 577 806"},
            {"A5/A5", "420 595", "18 36 402 559"},
            {"Executive/Executive", "522 756", "18 36 504 720"},
            {"Legal/US Legal", "612 1008", "18 36 594 972"},
            {"ISOB5/B5 (ISO)", "499 709", "18 36 481 673"},
        };
        for (const char* keyword : {"PageSize", "PageRegion"}) {
            const QByteArray key(keyword);
            text += "*OpenUI *" + key + ": PickOne\n*OrderDependency: 10 AnySetup *" + key +
                    "\n*Default" + key + ": " + paper.toLatin1() + "\n";
            for (const Size& size : kSizes) {
                text += "*" + key + " " + size.name + ": \"<</PageSize[" + size.dimension +
                        "]>>setpagedevice\"\n";
            }
            text += "*CloseUI: *" + key + "\n";
        }
        text += "*DefaultImageableArea: " + paper.toLatin1() + "\n";
        for (const Size& size : kSizes) {
            text += QByteArray("*ImageableArea ") + size.name + ": \"" + size.area + "\"\n";
        }
        text += "*DefaultPaperDimension: " + paper.toLatin1() + "\n";
        for (const Size& size : kSizes) {
            text += QByteArray("*PaperDimension ") + size.name + ": \"" + size.dimension + "\"\n";
        }
        write(ppd, text);
        return run({QStringLiteral("lpadmin"), QStringLiteral("-p"), name, QStringLiteral("-E"),
                    QStringLiteral("-v"), QStringLiteral("capture:") + output(name),
                    QStringLiteral("-P"), ppd});
    }

    // Adds a queue whose printer is a network printer at an address where nothing answers.
    bool addUnreachableQueue(const QString& name) const {
        return run({QStringLiteral("lpadmin"), QStringLiteral("-p"), name, QStringLiteral("-E"),
                    QStringLiteral("-v"), QStringLiteral("socket://127.0.0.1:9"),
                    QStringLiteral("-m"), QStringLiteral("raw")});
    }

    // Stops the server's process without ending it, as a stuck service is, and lets it go on.
    void freeze() const { signalServer(SIGSTOP); }
    void thaw() const { signalServer(SIGCONT); }

    // Adds such a queue and makes it the default printer.
    bool addDefaultQueue(const QString& name) const {
        return addQueue(name) && run({QStringLiteral("lpadmin"), QStringLiteral("-d"), name});
    }

    // Runs a CUPS command-line tool against this server; returns whether it succeeded.
    bool run(const QStringList& command, QString* output = nullptr) const {
        QProcess tool;
        QString program = command.first();
        for (const char* folder : {"/usr/sbin/", "/usr/bin/"}) {
            if (!program.contains(QLatin1Char('/')) &&
                QFileInfo::exists(QLatin1String(folder) + command.first())) {
                program = QLatin1String(folder) + command.first();
            }
        }
        tool.start(program, command.mid(1));
        if (!tool.waitForFinished(30000)) {
            return false;
        }
        if (output != nullptr) {
            *output = QString::fromUtf8(tool.readAllStandardOutput());
        }
        return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    }

    // The jobs not yet completed, as lpstat lists them.
    QString pendingJobs() const {
        QString jobs;
        run({QStringLiteral("lpstat"), QStringLiteral("-o")}, &jobs);
        return jobs;
    }

    // Waits until the queue's output file appears; returns whether it did.
    bool waitForOutput(const QString& queue) const {
        for (int i = 0; i < 400; ++i) {
            if (QFileInfo::exists(output(queue))) {
                return true;
            }
            QThread::msleep(25);
        }
        return false;
    }

private:
    void signalServer(int signal) const {
        if (server_ && server_->processId() > 0) {
            ::kill(static_cast<pid_t>(server_->processId()), signal);
        }
    }

    static void write(const QString& path, const QByteArray& content) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(content);
        }
    }

    // In /tmp, whatever TMPDIR says: the print system's own user must reach it.
    QTemporaryDir dir_{QStringLiteral("/tmp/corvanta-cups-XXXXXX")};
    QString root_;
    std::unique_ptr<QProcess> server_;
};

} // namespace corvanta::test
