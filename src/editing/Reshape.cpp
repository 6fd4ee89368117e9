#include "Reshape.h"

#include "CellEdits.h"

#include <QCoreApplication>
#include <QStringList>

namespace arvenna {

std::optional<VillageLossQuestion> VillageLoss(const VillageList& villages, QSize from, const MapReshape& reshape,
                                               const TribeTable& tribes)
{
    const TribeCounts removed = VillagesRemovedByTribe(villages, from, reshape);
    int total = 0;
    QStringList lines;
    for (int tribe = 1; tribe <= TribeCount; ++tribe) {
        if (removed[tribe] == 0)
            continue;
        total += removed[tribe];
        lines << QStringLiteral("%1: %2").arg(tribes[tribe].name).arg(removed[tribe]);
    }
    if (removed[0] != 0) {
        total += removed[0];
        lines << QCoreApplication::translate("Reshape", "of no tribe: %1").arg(removed[0]);
    }
    if (total == 0)
        return std::nullopt;
    const QString head =
        total == 1
            ? QCoreApplication::translate("Reshape", "1 village would lie outside the map and will be removed:")
            : QCoreApplication::translate("Reshape", "%1 villages would lie outside the map and will be removed:")
                  .arg(total);
    return VillageLossQuestion{head + QStringLiteral("\r\n") + lines.join(QStringLiteral("\r\n")),
                               QCoreApplication::translate("Reshape", "Villages off the map")};
}

bool ReshapeMap(MapDocument& document, Platform& platform, const TribeTable& tribes, EditKind kind,
                const MapReshape& reshape)
{
    bool changed = false;
    GuardedEdit(document, platform, [&] {
        if (const auto question = VillageLoss(document.villages(), document.size(), reshape, tribes)) {
            const QStringList buttons{EditName(kind), QCoreApplication::translate("Reshape", "Cancel")};
            if (platform.askChoice(question->text, question->title, buttons, MessageIcon::Information) != 0)
                return;
        }
        changed = document.reshapeMap(kind, reshape);
    });
    return changed;
}

}  // namespace arvenna
