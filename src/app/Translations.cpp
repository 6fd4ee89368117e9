/*
 * Loads the editor's translation for a language and installs it, then installs Qt's own
 * translation for that language when one is found. Each installed translator is kept alive in
 * installed_ until destruction, which takes it out of the application again.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace arvenna {

Translations::Translations() = default;

Translations::~Translations()
{
    for (const std::unique_ptr<QTranslator>& translator : installed_)
        QCoreApplication::removeTranslator(translator.get());
}

bool Translations::install(const QString& programFolder, const QString& languageCode)
{
    auto own = std::make_unique<QTranslator>();
    // Without the editor's own file, nothing is installed and false is returned. Qt's file is
    // tried only after that load succeeds, and its absence does not change the result.
    if (!own->load(QStringLiteral("arvenna_") + languageCode,
                   QDir(programFolder).filePath(QStringLiteral("translations"))))
        return false;
    QCoreApplication::installTranslator(own.get());
    installed_.push_back(std::move(own));
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + languageCode, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        installed_.push_back(std::move(qt));
    }
    return true;
}

}  // namespace arvenna
