#pragma once

#include "core/MapDocument.h"
#include "core/Platform.h"
#include "core/VillageRules.h"

#include <QPoint>

#include <map>
#include <optional>
#include <utility>

namespace arvenna {

// The refusal of a village on `cell` of the document's map (VillageRefusalFor).
VillageRefusal VillageRefusalAt(const MapDocument& document, QPoint cell);

// The message of one refused placement.
void ShowVillageRefusal(Platform& platform, VillageRefusal refusal);

// The refusals of an edit that places many villages at once (a symmetric
// stroke, a paste): each cell counts once, however often the edit tried
// it, and the edit ends with one message for them all.
class VillageRefusals {
public:
    void add(QPoint cell, VillageRefusal refusal);
    bool empty() const { return cells_.empty(); }
    int count(VillageRefusal refusal) const;
    void clear() { cells_.clear(); }

    // One message naming each reason and how many villages were not placed;
    // nothing when there were no refusals.
    void report(Platform& platform) const;

    // That message's text and title, for an edit that tells other refusals
    // in the same box; none when there were no refusals.
    struct Message {
        QString text;
        QString title;
    };
    std::optional<Message> message() const;

private:
    // Cell (y, x) -> the first reason it was refused for.
    std::map<std::pair<int, int>, VillageRefusal> cells_;
};

}  // namespace arvenna
