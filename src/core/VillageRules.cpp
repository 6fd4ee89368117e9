#include "VillageRules.h"

namespace arvenna {

int CopyTribe(int tribe, int copy)
{
    return (tribe - 1 + copy) % TribeCount + 1;
}

std::vector<SymmetricVillage> SymmetricVillages(QPoint cell, int tribe, Symmetry symmetry, bool nextTribe,
                                                QSize mapSize)
{
    // A cell on a middle line is its own copy: the copies left take the
    // tribes one after the other.
    const std::vector<QPoint> cells = SymmetricCells(cell, symmetry, mapSize);
    std::vector<SymmetricVillage> copies;
    for (std::size_t copy = 0; copy < cells.size(); ++copy)
        copies.push_back({cells[copy], nextTribe ? CopyTribe(tribe, static_cast<int>(copy)) : tribe});
    return copies;
}

}  // namespace arvenna
