#pragma once

#include <QString>

#include <memory>
#include <vector>

class QTranslator;

namespace arvenna {

// The editor's texts in another language: its own translation from the
// "translations" folder beside the program ("arvenna_de.qm"), and Qt's own
// for the standard buttons and dialogs when the system has them. English,
// the language of the sources, needs none.
class Translations {
public:
    Translations();
    ~Translations();  // takes them out of the application again

    // Installs the translations of `languageCode` ("de"); false when the
    // program has none for it.
    bool install(const QString& programFolder, const QString& languageCode);

private:
    std::vector<std::unique_ptr<QTranslator>> installed_;
};

}  // namespace arvenna
