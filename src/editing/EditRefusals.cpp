/*
 * Counts the paint and village refusals of a many-cell edit and turns them into one message at its
 * end. PaintRefusalOn names the rule for a cell, and the caller adds it; placeVillage applies the
 * village rules and records what they refuse. report then joins one paragraph for each paint rule
 * with the villages' own message.
 */
#include "EditRefusals.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace arvenna {

namespace {

QString CellsLeft(int count)
{
    return count == 1 ? QCoreApplication::translate("EditRefusals", "1 cell was left as it was.")
                      : QCoreApplication::translate("EditRefusals", "%1 cells were left as they were.").arg(count);
}

}  // namespace

QString PaintRefusalText(PaintRefusal refusal)
{
    switch (refusal) {
    case PaintRefusal::ForestGround:
        return QCoreApplication::translate("EditRefusals", "Forests grow only on open land.");
    case PaintRefusal::ReliefOnWater:
        return QCoreApplication::translate("EditRefusals", "Ocean and sea lanes have no hills or mountains.");
    }
    // A value outside the two rules gives an empty text.
    return {};
}

std::optional<PaintRefusal> PaintRefusalOn(const Tile& cell, PaletteEntry entry)
{
    if (entry == PaletteEntry::Forest && cell.kind == SpecialTerrain)
        return PaintRefusal::ForestGround;
    if (IsReliefEntry(entry) && IsOpenWater(cell))
        return PaintRefusal::ReliefOnWater;
    return std::nullopt;
}

bool EditRefusals::empty() const
{
    return villages_.empty() && std::all_of(paint_.begin(), paint_.end(), [](int count) { return count == 0; });
}

bool EditRefusals::placeVillage(MapDocument& document, QPoint cell, int tribe)
{
    // A change of tribe adds no village: the limit does not stand in its way.
    VillageRefusal refusal = VillageRefusalAt(document, cell);
    // Only the limit is waived, and only where the cell already has a tribe; any other refusal
    // still stands for a change of tribe.
    if (refusal == VillageRefusal::Limit && document.grid().at(cell.x(), cell.y()).tribe != 0)
        refusal = VillageRefusal::None;
    if (refusal != VillageRefusal::None) {
        villages_.add(cell, refusal);
        return false;
    }
    document.placeVillage(cell.x(), cell.y(), tribe);
    return true;
}

void EditRefusals::report(Platform& platform) const
{
    QStringList paragraphs;
    for (int i = 0; i < PaintRefusalCount; ++i) {
        if (paint_[i] != 0)
            paragraphs << PaintRefusalText(static_cast<PaintRefusal>(i)) + QStringLiteral("\r\n")
                              + CellsLeft(paint_[i]);
    }
    // Any paint paragraph sets the title to Restriction; only when there is none does the
    // villages' title take over. Three refused forest cells give "Forests grow only on open land."
    // and, on the next line, "3 cells were left as they were."
    QString title = paragraphs.isEmpty() ? QString() : QCoreApplication::translate("EditRefusals", "Restriction");
    if (const std::optional<VillageRefusals::Message> villages = villages_.message()) {
        paragraphs << villages->text;
        if (title.isEmpty())
            title = villages->title;
    }
    if (!paragraphs.isEmpty())
        platform.showMessage(paragraphs.join(QStringLiteral("\r\n\r\n")), title, MessageButtons::Ok,
                             MessageIcon::Information);
}

}  // namespace arvenna
