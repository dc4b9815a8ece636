#include "windows/IntroWindow.h"

#include "handlers/ErrorTrap.h"
#include "handlers/Version.h"
#include "windows/Colours.h"
#include "windows/Fonts.h"
#include "windows/QtWindowPlacement.h"
#include "windows/TwipsRect.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>

namespace corvanta {
namespace {

// A caption-less frame: an etched box drawn by the style in lines.
QFrame* addFrame(QWidget* parent, const char* name, QRect geometry, bool silver) {
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(geometry);
    if (silver) {
        setBackgroundColour(frame, kSilver);
    }
    return frame;
}

QString versionLine() {
    return QCoreApplication::translate("IntroWindow", "Corvanta version %1.%2")
        .arg(kProgramVersion.major)
        .arg(kProgramVersion.minor, 2, 10, QLatin1Char('0'));
}

} // namespace

IntroWindow::IntroWindow(Dialogs& dialogs, Program& program, QWidget* parent)
    : FormWindow(parent, Qt::Window)
    , dialogs_(dialogs)
    , program_(program) {
    setObjectName(QStringLiteral("Intro"));
    setWindowTitle(QCoreApplication::translate("IntroWindow", "Introduction"));
    // A fixed size: nothing in the window moves with its size, and tiling window managers float
    // a window of fixed size instead of squeezing it.
    setFixedSize(pixelsFromTwips(7665), pixelsFromTwips(4860));
    setBackgroundColour(this, kSilver);

    QFrame* outTitle = addFrame(this, "frmOutTitle", rectFromTwips(90, 1845, 7440, 1320), false);
    QFrame* inTitle = addFrame(outTitle, "frmInTitle", rectFromTwips(135, 135, 7170, 1050), false);
    auto* title =
        new QLabel(QCoreApplication::translate("IntroWindow", "   MEAL ZUDUZADUV"), inTitle);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setGeometry(rectFromTwips(1215, 270, 5640, 690));
    QFont titleFont(QStringLiteral("Times New Roman"));
    titleFont.setPointSizeF(26.25);
    titleFont.setItalic(true);
    titleFont.setBold(false);
    title->setFont(titleFont);
    setTextColour(title, QColor(0, 128, 128));
    // A translated title wider than the English one's room takes the frame's whole width,
    // centred in it, without the leading blanks that placed the English one.
    if (!captionFits(title)) {
        constexpr int kInset = 4;
        title->setText(title->text().trimmed());
        title->setGeometry(kInset, title->y(), inTitle->width() - 2 * kInset, title->height());
        title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }

    QFrame* outCopy = addFrame(this, "frmOutCopy", rectFromTwips(2745, 90, 2265, 1635), true);
    QFrame* inCopy = addFrame(outCopy, "frmInCopy", rectFromTwips(135, 135, 1995, 1365), true);
    auto* copy = new QLabel(versionLine(), inCopy);
    copy->setObjectName(QStringLiteral("lblCopy"));
    copy->setGeometry(rectFromTwips(180, 225, 1725, 1050));
    copy->setWordWrap(true);
    copy->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(copy, QColor(0, 128, 0));

    QFrame* okFrame = addFrame(this, "frmOk", rectFromTwips(5895, 765, 960, 645), true);
    auto* ok = new QPushButton(QCoreApplication::translate("IntroWindow", "OK"), okFrame);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setGeometry(rectFromTwips(90, 180, 780, 375));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    // A translated caption wider than the button widens the button and its frame to the left,
    // their right edges kept, into the free room there, at the English size.
    if (!captionFits(ok)) {
        const int margin = ok->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, ok);
        const int more =
            QFontMetrics(ok->font()).horizontalAdvance(ok->text()) + 2 * margin - ok->width();
        okFrame->setGeometry(okFrame->geometry().adjusted(-more, 0, 0, 0));
        ok->setGeometry(ok->geometry().adjusted(0, 0, more, 0));
    }
    // A translation's captions may be longer than the English ones the window was laid out for.
    shrinkCaptionsToFit(this);
}

void IntroWindow::formLoad() {
    ErrorTrap trap(dialogs_, program_, "Sub Form_Load()");
    trap.step([this] {
        if (background_ != nullptr) {
            background_->showForm();
        }
    });
    trap.step([this] {
        QtWindowPlacement placement(*this);
        centreOnScreen(placement);
        centreAgainWhenFramed();
    });
    trap.step([this] { showForm(); });
}

void IntroWindow::present() {
    // A Wayland compositor gives the keyboard to the window it maps last, and maps a window
    // when its first picture comes: the title screen waits until the background is on the
    // screen at its maximized size, so that it comes after it and has the keyboard.
    constexpr int kWaitMs = 20;
    constexpr int kLongestWaits = 50;
    const QWindow* behind = background_ != nullptr ? background_->windowHandle() : nullptr;
    const bool backgroundShown = behind != nullptr && behind->isExposed() &&
                                 behind->screen() != nullptr &&
                                 behind->width() >= behind->screen()->availableGeometry().width();
    if (onWayland() && !backgroundShown && waitsForBackground_ < kLongestWaits) {
        ++waitsForBackground_;
        QTimer::singleShot(kWaitMs, this, [this] {
            present();
            raise();
            activateWindow();
        });
        return;
    }
    show();
}

void IntroWindow::showEvent(QShowEvent* event) {
    // The window font is the desktop's: where it is large, the version line still fits its box.
    // Fitted when the window is first shown rather than when it is made, so that measuring
    // text (which loads the font database) does not hold up the start.
    if (!versionFitted_) {
        versionFitted_ = true;
        if (auto* copy = findChild<QLabel*>(QStringLiteral("lblCopy"))) {
            shrinkFontToFit(copy);
        }
    }
    FormWindow::showEvent(event);
}

void IntroWindow::cmdOK_Click() {
    ErrorTrap trap(dialogs_, program_, "Sub cmdOK_Click()");
    trap.step([this] {
        if (handlers_) {
            handlers_().showForm();
        }
    });
    trap.step([this] { hide(); });
}

} // namespace corvanta
