#include "app/Languages.h"

#include "core/Translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace corvanta {
namespace {

std::string translateWithQt(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
}

} // namespace

void installTranslations() {
    QCoreApplication* app = QCoreApplication::instance();
    const QLocale language;
    auto* qt = new QTranslator(app);
    if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    }
    // The program's catalogue of the user's language (corvanta_es), and over it the one of the
    // user's region, which holds only the words the region says otherwise (corvanta_es_ES).
    for (const QString& name : language.uiLanguages()) {
        const QString code = QString(name).replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString base = code.section(QLatin1Char('_'), 0, 0);
        auto* own = new QTranslator(app);
        if (!own->load(QStringLiteral("corvanta_") + base, QStringLiteral(":/i18n"))) {
            delete own;
            continue;
        }
        QCoreApplication::installTranslator(own);
        // The region: the one named with the language ("es-ES", "es-Latn-ES"), else the locale's
        // own (LANGUAGE=es with LANG=es_ES is Spain's Spanish).
        const QString territory = code.section(QLatin1Char('_'), -1);
        const bool namesRegion = code != base && territory.size() == 2;
        const QString region = namesRegion ? QLocale(name).name()
                               : language.name().startsWith(base + QLatin1Char('_'))
                                   ? language.name()
                                   : QString();
        const QString regional = QStringLiteral(":/i18n/corvanta_%1.qm").arg(region);
        if (!region.isEmpty() && QFile::exists(regional)) {
            auto* region = new QTranslator(app);
            if (region->load(regional)) {
                // Installed last, it is asked first.
                QCoreApplication::installTranslator(region);
            } else {
                delete region;
            }
        }
        break;
    }
    installTextTranslator(translateWithQt);
}

} // namespace corvanta
