#include "VillageRefusals.h"

#include <QCoreApplication>

#include <algorithm>

namespace arvenna {

namespace {

QString RefusalText(VillageRefusal refusal)
{
    if (refusal == VillageRefusal::Terrain)
        return QCoreApplication::translate("VillageRefusals", "Villages can't be placed on this terrain");
    return QCoreApplication::translate("VillageRefusals", "You can not place more then %1 on the same map.")
        .arg(MaxPlacedVillages);
}

QString RefusalTitle(VillageRefusal refusal)
{
    return refusal == VillageRefusal::Terrain ? QCoreApplication::translate("VillageRefusals", "Restriction")
                                              : QCoreApplication::translate("VillageRefusals", "Limit");
}

QString NotPlacedText(int count)
{
    if (count == 1)
        return QCoreApplication::translate("VillageRefusals", "1 village was not placed.");
    return QCoreApplication::translate("VillageRefusals", "%1 villages were not placed.").arg(count);
}

}  // namespace

VillageRefusal VillageRefusalAt(const MapDocument& document, QPoint cell)
{
    return VillageRefusalFor(document.grid().at(cell.x(), cell.y()), document.villages().size());
}

void ShowVillageRefusal(Platform& platform, VillageRefusal refusal)
{
    if (refusal != VillageRefusal::None)
        platform.showMessage(RefusalText(refusal), RefusalTitle(refusal), MessageButtons::Ok, MessageIcon::Information);
}

void VillageRefusals::add(QPoint cell, VillageRefusal refusal)
{
    if (refusal == VillageRefusal::None)
        return;
    // A cell keeps the reason it was first refused for.
    cells_.try_emplace({cell.y(), cell.x()}, refusal);
}

int VillageRefusals::count(VillageRefusal refusal) const
{
    return static_cast<int>(
        std::count_if(cells_.begin(), cells_.end(), [refusal](const auto& cell) { return cell.second == refusal; }));
}

void VillageRefusals::report(Platform& platform) const
{
    if (const std::optional<Message> shown = message())
        platform.showMessage(shown->text, shown->title, MessageButtons::Ok, MessageIcon::Information);
}

std::optional<VillageRefusals::Message> VillageRefusals::message() const
{
    if (empty())
        return std::nullopt;
    QStringList lines;
    QString title;
    for (const VillageRefusal refusal : {VillageRefusal::Terrain, VillageRefusal::Limit}) {
        if (count(refusal) == 0)
            continue;
        lines << RefusalText(refusal);
        title = title.isEmpty() ? RefusalTitle(refusal)
                                : QCoreApplication::translate("VillageRefusals", "Villages Not Placed");
    }
    lines << QString() << NotPlacedText(static_cast<int>(cells_.size()));
    return Message{lines.join(QStringLiteral("\r\n")), title};
}

}  // namespace arvenna
