#include "printing/Paper.h"

#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <clocale>
#include <cstdint>
#include <langinfo.h>

namespace corvanta {
namespace {

// The territories whose paper is Letter, for a locale the system has not installed.
constexpr std::array<const char*, 14> kLetterTerritories{"US", "CA", "MX", "PH", "CL", "CO", "VE",
                                                         "CR", "GT", "PA", "SV", "DO", "PR", "NI"};

// The paper's height in millimetres as the locale's LC_PAPER gives it; 0 when the locale is not
// installed.
int localePaperHeight() {
    locale_t paper = newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(nullptr));
    if (paper == static_cast<locale_t>(nullptr)) {
        return 0;
    }
    // glibc hands the figure back as an integer in the pointer.
    const auto height = static_cast<int>(reinterpret_cast<std::intptr_t>(
        nl_langinfo_l(static_cast<nl_item>(_NL_PAPER_HEIGHT), paper)));
    freelocale(paper);
    return height;
}

// The territory of the locale the environment names for paper, e.g. "US" in "en_US.UTF-8".
QString localeTerritory() {
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty()) {
            const QRegularExpressionMatch found =
                QRegularExpression(QStringLiteral("^[a-z]+_([A-Z]+)")).match(name);
            return found.hasMatch() ? found.captured(1) : QString();
        }
    }
    return {};
}

} // namespace

QPageSize localePaper() {
    constexpr int kLetterHeight = 279;
    const int height = localePaperHeight();
    bool letter = height == kLetterHeight;
    if (height == 0) {
        const QString territory = localeTerritory();
        letter = std::any_of(kLetterTerritories.begin(), kLetterTerritories.end(),
                             [&](const char* t) { return territory == QLatin1String(t); });
    }
    return {letter ? QPageSize::Letter : QPageSize::A4};
}

QPageSize paperFor(const std::string& media) {
    const QString name = QString::fromStdString(media);
    // A self-describing name ends in its size: "_8.5x11in" or "_210x297mm".
    static const QRegularExpression kSized(
        QStringLiteral("_(\\d+(?:\\.\\d+)?)x(\\d+(?:\\.\\d+)?)(in|mm)$"));
    const QRegularExpressionMatch sized = kSized.match(name);
    if (sized.hasMatch()) {
        const QSizeF size(sized.captured(1).toDouble(), sized.captured(2).toDouble());
        const QPageSize::Unit unit =
            sized.captured(3) == QLatin1String("in") ? QPageSize::Inch : QPageSize::Millimeter;
        const QPageSize paper(size, unit, QString(), QPageSize::FuzzyMatch);
        if (paper.isValid() && size.width() > 0 && size.height() > 0) {
            return paper;
        }
    }
    const QString plain = name.toLower();
    if (plain == QLatin1String("letter")) {
        return {QPageSize::Letter};
    }
    if (plain == QLatin1String("legal")) {
        return {QPageSize::Legal};
    }
    if (plain == QLatin1String("a4")) {
        return {QPageSize::A4};
    }
    return localePaper();
}

std::string mediaFor(const QPageSize& paper) {
    if (paper.id() == QPageSize::Letter) {
        return "na_letter_8.5x11in";
    }
    if (paper.id() == QPageSize::A4) {
        return "iso_a4_210x297mm";
    }
    const QSizeF size = paper.size(QPageSize::Millimeter);
    return QStringLiteral("custom_sheet_%1x%2mm")
        .arg(size.width())
        .arg(size.height())
        .toStdString();
}

} // namespace corvanta
