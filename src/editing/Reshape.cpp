/*
 * Checks a planned resize or offset for villages it would drop, and then applies it. VillageLoss
 * counts the dropped villages by tribe and words them through TribeCountLines. ReshapeMap asks
 * that question inside GuardedEdit and hands the reshape to the document only when the first
 * button is chosen.
 */
#include "Reshape.h"

#include "CellEdits.h"

#include <QCoreApplication>
#include <QStringList>

#include <numeric>

namespace arvenna {

QStringList TribeCountLines(const TribeCounts& counts, const TribeTable& tribes)
{
    QStringList lines;
    // Index 0 holds villages of no tribe, so the loop starts at 1 and that line comes last. Tribes
    // with a zero count get no line.
    for (int tribe = 1; tribe <= TribeCount; ++tribe) {
        if (counts[tribe] != 0)
            lines << QStringLiteral("%1: %2").arg(tribes[tribe].name).arg(counts[tribe]);
    }
    if (counts[0] != 0)
        lines << QCoreApplication::translate("Reshape", "of no tribe: %1").arg(counts[0]);
    return lines;
}

std::optional<VillageLossQuestion> VillageLoss(const VillageList& villages, QSize from, const MapReshape& reshape,
                                               const TribeTable& tribes)
{
    const TribeCounts removed = VillagesRemovedByTribe(villages, from, reshape);
    // The sum runs over every slot, index 0 included. Two tribe-3 villages and one of no tribe
    // give 3, and so the plural heading.
    const int total = std::accumulate(removed.begin(), removed.end(), 0);
    if (total == 0)
        return std::nullopt;
    const QString head =
        total == 1
            ? QCoreApplication::translate("Reshape", "1 village would lie outside the map and will be removed:")
            : QCoreApplication::translate("Reshape", "%1 villages would lie outside the map and will be removed:")
                  .arg(total);
    return VillageLossQuestion{head + QStringLiteral("\r\n") + TribeCountLines(removed, tribes).join(QStringLiteral("\r\n")),
                               QCoreApplication::translate("Reshape", "Villages off the map")};
}

bool ReshapeMap(MapDocument& document, Platform& platform, const TribeTable& tribes, EditKind kind,
                const MapReshape& reshape)
{
    bool changed = false;
    GuardedEdit(document, platform, [&] {
        if (const auto question = VillageLoss(document.villages(), document.size(), reshape, tribes)) {
            const QStringList buttons{EditName(kind), QCoreApplication::translate("Reshape", "Cancel")};
            // Any answer but index 0, the button named after the edit, returns before reshaping,
            // so changed stays false.
            if (platform.askChoice(question->text, question->title, buttons, MessageIcon::Information) != 0)
                return;
        }
        changed = document.reshapeMap(kind, reshape);
    });
    return changed;
}

}  // namespace arvenna
