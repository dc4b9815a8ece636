#include "printing/CupsPrintQueue.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace corvanta {
namespace {

TEST(WaitingReasonTest, OnlyAJobThePrinterCannotPrintIsSaidToWait) {
    struct Case {
        const char* what;
        PrinterState state;
        const char* why;
    };
    const Case cases[] = {
        {"printing", {false, {"none"}, "Sending data to printer.", true, false, {}}, ""},
        {"done", {true, {"paused"}, "Paused", false, false, {}}, ""},
        {"paused", {true, {"paused"}, "", true, false, {}}, "paused"},
        {"stopped with a message",
         {true, {"none"}, "Printer jammed.", true, false, {}},
         "Printer jammed."},
        {"connecting", {false, {"connecting-to-device"}, "Waiting.", true, false, {}}, "Waiting."},
        {"offline", {false, {"offline-report"}, "", true, false, {}}, "offline-report"},
        {"a fault", {false, {"media-jam-error"}, "", true, false, {}}, "media-jam-error"},
        {"a warning only", {false, {"toner-low-warning"}, "Toner low.", true, false, {}}, ""},
        {"nothing answers",
         {false, {"none"}, "The printer may not exist.", true, true, "10.0.0.9:9100"},
         "The printer may not exist."},
        {"nothing answers, no word",
         {false, {"none"}, "", true, true, "10.0.0.9:9100"},
         "nothing answers at 10.0.0.9:9100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(waitingReason(c.state), c.why);
    }
}

// A port on this machine where something listens, for as long as it lives.
class Listener {
public:
    Listener() {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(socket_, 1) != 0 ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            ADD_FAILURE() << "no listening port on this machine: " << std::strerror(errno);
        }
        port_ = ntohs(address.sin_port);
    }
    ~Listener() { ::close(socket_); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    int port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = 0;
};

TEST(NetworkDeviceTest, ANetworkPrinterAnswersOnlyWhereSomethingListens) {
    const Listener listening;
    int closedPort = 0;
    {
        const Listener gone;
        closedPort = gone.port();
    }
    const std::string open = std::to_string(listening.port());
    const std::string closed = std::to_string(closedPort);
    struct Case {
        std::string uri;
        bool answers;
        std::string address;
    };
    const Case cases[] = {
        {"socket://127.0.0.1:" + open, true, "127.0.0.1:" + open},
        {"socket://127.0.0.1:" + closed, false, "127.0.0.1:" + closed},
        {"ipp://user:secret@127.0.0.1:" + closed + "/ipp/print", false, "127.0.0.1:" + closed},
        {"socket://[::1]:" + closed, false, "::1:" + closed},
        {"socket://no-such-host.invalid", false, "no-such-host.invalid:9100"},
        {"usb://Maker/Model?serial=1", true, ""},
        {"capture:/tmp/out.pdf", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uri);
        std::string address;
        EXPECT_EQ(networkDeviceAnswers(c.uri, 1000, &address), c.answers);
        EXPECT_EQ(address, c.address);
    }
}

} // namespace
} // namespace corvanta
