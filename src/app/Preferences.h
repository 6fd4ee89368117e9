#pragma once

#include <QColor>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <cstddef>
#include <map>

namespace arvenna {

// The languages the editor speaks; System follows the desktop's.
enum class InterfaceLanguage { System, English, German };

// Shortcuts by action name ("file.new"), for the actions whose shortcuts
// differ from their defaults; an empty list takes an action's shortcut away.
using ShortcutChanges = std::map<QString, QList<QKeySequence>>;

// What Edit > Preferences sets, kept in the settings between runs. Every
// key and default of them lives here.
struct Preferences {
    static constexpr int DefaultHistoryMegabytes = 64;
    static constexpr int LargestHistoryMegabytes = 4096;
    static constexpr int DefaultRecoverySeconds = 30;
    static constexpr int LongestRecoverySeconds = 3600;
    static QColor DefaultGridColour();

    InterfaceLanguage language = InterfaceLanguage::System;
    int historyMegabytes = DefaultHistoryMegabytes;   // the undo history's memory
    int recoverySeconds = DefaultRecoverySeconds;     // how often the recovery copy is written; 0: never
    QColor gridColour = DefaultGridColour();          // View > Show Grid's lines
    int startZoomLevel = 1;                           // the Zoom menu's level at start, 1..4
    ShortcutChanges shortcuts;

    std::size_t historyBudgetBytes() const { return std::size_t(historyMegabytes) << 20; }

    // From the settings; values out of range take their defaults.
    static Preferences Load();
    void store() const;

    bool operator==(const Preferences&) const = default;
};

// The language code of the texts to show ("de", "en"): the chosen language,
// or the desktop's for System.
QString LanguageCode(InterfaceLanguage language);

}  // namespace arvenna
