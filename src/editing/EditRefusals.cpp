#include "EditRefusals.h"

#include "PaintRules.h"

#include <QCoreApplication>
#include <QStringList>

namespace arvenna {

namespace {

struct RefusalText {
    QString text;
    QString title;
};

RefusalText TextOf(Refusal refusal)
{
    switch (refusal) {
    case Refusal::VillageTerrain:
        return {QStringLiteral("Villages can't be placed on this terrain"), QStringLiteral("Restriction")};
    case Refusal::VillageLimit:
        return {QStringLiteral("You can not place more then %1 on the same map.").arg(MaxPlacedVillages),
                QStringLiteral("Limit")};
    case Refusal::ForestGround:
        return {QCoreApplication::translate("EditRefusals", "Forests grow only on open land."),
                QStringLiteral("Restriction")};
    case Refusal::ReliefOnWater:
        return {QCoreApplication::translate("EditRefusals", "Ocean and sea lanes have no hills or mountains."),
                QStringLiteral("Restriction")};
    }
    return {};
}

QString CellsLeft(int count)
{
    return count == 1 ? QCoreApplication::translate("EditRefusals", "1 cell was left as it was.")
                      : QCoreApplication::translate("EditRefusals", "%1 cells were left as they were.").arg(count);
}

}  // namespace

std::optional<Refusal> VillageRefusalAt(const MapDocument& document, QPoint cell)
{
    if (!CanHoldVillage(document.grid().at(cell.x(), cell.y())))
        return Refusal::VillageTerrain;
    if (static_cast<int>(document.villages().size()) >= MaxPlacedVillages)
        return Refusal::VillageLimit;
    return std::nullopt;
}

void ShowRefusal(Platform& platform, Refusal refusal)
{
    const RefusalText shown = TextOf(refusal);
    platform.showMessage(shown.text, shown.title, MessageButtons::Ok, MessageIcon::Information);
}

bool EditRefusals::empty() const
{
    for (const int count : counts_) {
        if (count != 0)
            return false;
    }
    return true;
}

bool EditRefusals::placeVillage(MapDocument& document, QPoint cell, int tribe)
{
    if (const std::optional<Refusal> refusal = VillageRefusalAt(document, cell)) {
        add(*refusal);
        return false;
    }
    document.placeVillage(cell.x(), cell.y(), tribe);
    return true;
}

void EditRefusals::report(Platform& platform) const
{
    QStringList paragraphs;
    QString title;
    for (int i = 0; i < RefusalCount; ++i) {
        if (counts_[i] == 0)
            continue;
        const RefusalText shown = TextOf(static_cast<Refusal>(i));
        paragraphs << shown.text + QStringLiteral("\r\n") + CellsLeft(counts_[i]);
        // "Limit" alone names a box about the limit alone.
        title = title.isEmpty() ? shown.title : QStringLiteral("Restriction");
    }
    if (!paragraphs.isEmpty())
        platform.showMessage(paragraphs.join(QStringLiteral("\r\n\r\n")), title, MessageButtons::Ok,
                             MessageIcon::Information);
}

}  // namespace arvenna
