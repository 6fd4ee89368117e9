/*
 * Reads and writes the user's preferences through QSettings at the application's default place.
 * Load starts from a default Preferences and overrides each field only when the stored value is
 * readable and in range, so a missing or damaged entry quietly keeps the default. store writes
 * every field back and replaces the whole shortcuts group. Languages are kept as short codes
 * through a table of three, the grid colour as ARGB hex text, and each action's shortcuts as
 * portable key text under its name.
 */
#include "Preferences.h"

#include "core/MapHistory.h"
#include "view/CellGeometry.h"
#include "view/GridLines.h"

#include <QLocale>
#include <QSettings>

#include <array>

namespace arvenna {

namespace {

const QString LanguageKey = QStringLiteral("interface/language");
const QString HistoryKey = QStringLiteral("history/budgetMegabytes");
const QString RecoveryKey = QStringLiteral("recovery/intervalSeconds");
const QString GridColourKey = QStringLiteral("view/gridColour");
const QString StartZoomKey = QStringLiteral("view/startZoomLevel");
const QString ShortcutsGroup = QStringLiteral("shortcuts");

// Ties the default in megabytes to the history's budget in bytes; shifting by 20 multiplies by
// 1,048,576.
static_assert(Preferences::DefaultHistoryMegabytes << 20 == MapHistory::DefaultBudget);

struct LanguageName {
    InterfaceLanguage language;
    const char* stored;
};
constexpr std::array<LanguageName, 3> LanguageNames = {{
    {InterfaceLanguage::System, "system"},
    {InterfaceLanguage::English, "en"},
    {InterfaceLanguage::German, "de"},
}};

// The stored whole number at `key` when it lies in [lowest, highest], else `fallback`.
int NumberIn(const QSettings& settings, const QString& key, int lowest, int highest, int fallback)
{
    bool ok = false;
    // A missing or non-numeric entry leaves ok false.
    const int value = settings.value(key).toInt(&ok);
    // For example, with the range 1 to ZoomLevelCount, a stored 0 falls back to the default.
    return ok && value >= lowest && value <= highest ? value : fallback;
}

}  // namespace

QColor Preferences::DefaultGridColour()
{
    return QColor::fromRgba(arvenna::DefaultGridColour);
}

Preferences Preferences::Load()
{
    const QSettings settings;
    Preferences p;
    const QString language = settings.value(LanguageKey).toString();
    for (const LanguageName& name : LanguageNames) {
        // An unknown code matches no entry and leaves the default language.
        if (language == QLatin1String(name.stored))
            p.language = name.language;
    }
    p.historyMegabytes = NumberIn(settings, HistoryKey, 1, LargestHistoryMegabytes, DefaultHistoryMegabytes);
    p.recoverySeconds = NumberIn(settings, RecoveryKey, 0, LongestRecoverySeconds, DefaultRecoverySeconds);
    // The colour is kept only when QColor can parse the stored text.
    if (const QColor colour(settings.value(GridColourKey).toString()); colour.isValid())
        p.gridColour = colour;
    p.startZoomLevel = NumberIn(settings, StartZoomKey, 1, ZoomLevelCount, 1);
    QSettings shortcuts;
    shortcuts.beginGroup(ShortcutsGroup);
    for (const QString& name : shortcuts.childKeys()) {
        // An empty text: the action's shortcuts were taken away.
        QList<QKeySequence> keys =
            QKeySequence::listFromString(shortcuts.value(name).toString(), QKeySequence::PortableText);
        // Empty sequences are dropped, so an empty stored text gives an empty list: an action
        // stored without shortcuts, unlike an action with no key at all.
        keys.removeIf([](const QKeySequence& key) { return key.isEmpty(); });
        p.shortcuts[name] = keys;
    }
    return p;
}

void Preferences::store() const
{
    QSettings settings;
    for (const LanguageName& name : LanguageNames) {
        if (language == name.language)
            settings.setValue(LanguageKey, QString::fromLatin1(name.stored));
    }
    settings.setValue(HistoryKey, historyMegabytes);
    settings.setValue(RecoveryKey, recoverySeconds);
    settings.setValue(GridColourKey, gridColour.name(QColor::HexArgb));
    settings.setValue(StartZoomKey, startZoomLevel);
    // Removed first, so actions no longer in the map lose their stored entries.
    settings.remove(ShortcutsGroup);
    settings.beginGroup(ShortcutsGroup);
    for (const auto& [name, keys] : shortcuts)
        settings.setValue(name, QKeySequence::listToString(keys, QKeySequence::PortableText));
    settings.endGroup();
}

QString LanguageCode(InterfaceLanguage language)
{
    switch (language) {
    case InterfaceLanguage::English:
        return QStringLiteral("en");
    case InterfaceLanguage::German:
        return QStringLiteral("de");
    case InterfaceLanguage::System:
        break;
    }
    // System follows the system locale: German gives "de", any other language "en".
    return QLocale::system().language() == QLocale::German ? QStringLiteral("de") : QStringLiteral("en");
}

}  // namespace arvenna
