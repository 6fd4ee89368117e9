/*
 * Judges how evenly a generated map treats its tribes. NearestVillageCells runs an exact two-pass
 * distance transform, and HomeLandsNearestVillages uses it to count each tribe's land and village
 * ground. TribesWithLessLand and TribesWithMoreLand compare each taking-part tribe with the
 * rounded mean through Total and BeyondBound. FairStartWarning joins those results, with short
 * village counts and small home islands, into one translated sentence. IsFair is simply that
 * sentence being empty, so the warning and the verdict can never disagree.
 */
#include "Fairness.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace arvenna {

bool IsVillageGround(const Tile& tile)
{
    // Only a land cell with both hills and major set is refused as village ground.
    return IsLand(tile) && !(tile.hills && tile.major);
}

// The column pass finds the nearest village cell in each column, the row
// pass the lower envelope of the columns' parabolas (the distance transform
// of Meijster, Roerdink and Hesselink), in whole numbers.
std::vector<int> NearestVillageCells(const MapGrid& grid)
{
    const int width = grid.width();
    const int height = grid.height();
    // Any real squared distance, at most (width-1)²+(height-1)², is below far², so a column
    // without villages never beats one that has a village.
    const long long far = static_cast<long long>(width) + height;  // beyond any real distance
    std::vector<long long> along(grid.cells().size(), far);        // rows to the column's nearest village
    std::vector<int> nearestInColumn(grid.cells().size(), -1);
    for (int x = 0; x < width; ++x) {
        // The downward pass measures to the nearest village above; the upward pass keeps it unless
        // the one below is strictly nearer.
        int last = -1;
        for (int y = 0; y < height; ++y) {
            if (grid.at(x, y).tribe != 0)
                last = y;
            if (last >= 0) {
                along[y * width + x] = y - last;
                nearestInColumn[y * width + x] = last * width + x;
            }
        }
        last = -1;
        for (int y = height - 1; y >= 0; --y) {
            if (grid.at(x, y).tribe != 0)
                last = y;
            // Because the test is strict, ties go upward: with villages at y=2 and y=6, the cell
            // at y=4 keeps y=2.
            if (last >= 0 && last - y < along[y * width + x]) {
                along[y * width + x] = last - y;
                nearestInColumn[y * width + x] = last * width + x;
            }
        }
    }
    std::vector<int> nearest(grid.cells().size(), -1);
    std::vector<int> column(width);  // the columns whose parabolas make the envelope
    std::vector<int> from(width);    // where each starts to be lowest
    for (int y = 0; y < height; ++y) {
        const long long* g = along.data() + static_cast<std::size_t>(y) * width;
        // f is the squared distance from cell x of this row to column i's nearest village;
        // separation is where column i's and column u's parabolas cross, in whole numbers.
        const auto f = [&](long long x, int i) { return (x - i) * (x - i) + g[i] * g[i]; };
        const auto separation = [&](int i, int u) {
            return (static_cast<long long>(u) * u - static_cast<long long>(i) * i + g[u] * g[u] - g[i] * g[i])
                   / (2LL * (u - i));
        };
        int q = 0;
        column[0] = 0;
        from[0] = 0;
        for (int u = 1; u < width; ++u) {
            // Drops envelope segments that u's parabola already undercuts at their own start.
            while (q >= 0 && f(from[q], column[q]) > f(from[q], u))
                --q;
            // Every segment was dropped, so u is lowest from x=0 on.
            if (q < 0) {
                q = 0;
                column[0] = u;
            } else {
                const long long start = 1 + separation(column[q], u);
                // A crossing at or past the row's end means u is never lowest here, so it is left
                // out.
                if (start < width) {
                    ++q;
                    column[q] = u;
                    from[q] = static_cast<int>(start);
                }
            }
        }
        // Walks the row right to left and steps back a segment once its starting column is passed.
        for (int u = width - 1; u >= 0; --u) {
            // Goes through nearestInColumn to give the village's cell index; this stays -1 when
            // the map has no village.
            nearest[y * width + u] = nearestInColumn[y * width + column[q]];
            if (u == from[q])
                --q;
        }
    }
    return nearest;
}

namespace {

// "A", "A and B", "A, B and C".
QString NameList(const QStringList& names)
{
    // For no name or one name, join gives an empty string or the name itself.
    if (names.size() <= 1)
        return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QCoreApplication::translate("Fairness", " and ")
           + names.last();
}

HomeLand Total(const HomeLands& lands, TribeSet tribes)
{
    HomeLand total;
    for (int tribe : tribes.list()) {
        total.land += lands[tribe].land;
        total.villageGround += lands[tribe].villageGround;
    }
    return total;
}

// Whether `part` lies below (sign -1) or above (sign 1) the mean of a total
// over `count` tribes by more than the bound.
bool BeyondBound(long long part, long long total, int count, int sign)
{
    // Scaling by count and 100 keeps the test in whole numbers. With 4 tribes and a total of 400,
    // a part of 84 gives 33600 < 34000 and counts as below. A part of 85 gives exactly 34000 and
    // stays fair.
    const long long scaled = part * count * 100;
    return sign < 0 ? scaled < total * (100 - FairLandPercent) : scaled > total * (100 + FairLandPercent);
}

std::array<bool, TribeCount + 1> TribesBeyond(const HomeLands& lands, TribeSet tribes, int sign)
{
    const HomeLand total = Total(lands, tribes);
    const int count = tribes.count();
    std::array<bool, TribeCount + 1> beyond{};
    for (int tribe : tribes.list()) {
        // Straying beyond the bound in either land or village ground is enough.
        beyond[tribe] = BeyondBound(lands[tribe].land, total.land, count, sign)
                        || BeyondBound(lands[tribe].villageGround, total.villageGround, count, sign);
    }
    return beyond;
}

QStringList NamesOf(const std::array<bool, TribeCount + 1>& tribes, const TerrainCatalog& names)
{
    QStringList named;
    // Tribes are numbered 1..TribeCount, and index 0 is unused, so the names come out in ascending
    // tribe order.
    for (int tribe = 1; tribe <= TribeCount; ++tribe) {
        if (tribes[tribe])
            named << TribeNameOrNumber(names, tribe);
    }
    return named;
}

}  // namespace

HomeLands HomeLandsNearestVillages(const MapGrid& grid)
{
    HomeLands lands{};
    const std::vector<int> nearest = NearestVillageCells(grid);
    const Tile* cells = grid.cells().data();
    for (std::size_t i = 0; i < nearest.size(); ++i) {
        // Skips water and every cell when the map has no village.
        if (nearest[i] < 0 || !IsLand(cells[i]))
            continue;
        const int tribe = cells[nearest[i]].tribe;
        // Keeps the lookup inside the arrays, which end at TribeCount.
        if (tribe < 1 || tribe > TribeCount)
            continue;
        ++lands[tribe].land;
        lands[tribe].villageGround += IsVillageGround(cells[i]);
    }
    return lands;
}

std::array<bool, TribeCount + 1> TribesWithLessLand(const HomeLands& lands, TribeSet tribes)
{
    return TribesBeyond(lands, tribes, -1);
}

std::array<bool, TribeCount + 1> TribesWithMoreLand(const HomeLands& lands, TribeSet tribes)
{
    return TribesBeyond(lands, tribes, 1);
}

bool IsFair(const FairStart& fairness)
{
    // Names do not change whether any sentence is produced, so a default catalog serves.
    return FairStartWarning(fairness, TerrainCatalog{}).isEmpty();
}

QString FairStartWarning(const FairStart& fairness, const TerrainCatalog& names)
{
    // When no villages were asked for, nothing is judged, even if the land is uneven.
    if (fairness.villagesAsked == 0)
        return {};
    QStringList sentences;
    const TribeSet tribes = fairness.tribes;
    // count is at least 1, so an empty set cannot divide by zero. The mean rounds to nearest: 401
    // over 4 is (401+2)/4 = 100.
    const int count = std::max(1, tribes.count());
    const HomeLand total = Total(fairness.homeLand, tribes);
    const QString mean = QCoreApplication::translate("Fairness", "the mean of %1 cells of land, %2 of village ground")
                             .arg((total.land + count / 2) / count)
                             .arg((total.villageGround + count / 2) / count);
    if (const QStringList less = NamesOf(TribesWithLessLand(fairness.homeLand, tribes), names); !less.isEmpty()) {
        sentences << QCoreApplication::translate("Fairness",
                                                 "%1 got less land than the others (more than %2 % below %3).")
                         .arg(NameList(less))
                         .arg(FairLandPercent)
                         .arg(mean);
    }
    if (const QStringList more = NamesOf(TribesWithMoreLand(fairness.homeLand, tribes), names); !more.isEmpty()) {
        sentences << QCoreApplication::translate("Fairness",
                                                 "%1 got more land than the others (more than %2 % above %3).")
                         .arg(NameList(more))
                         .arg(FairLandPercent)
                         .arg(mean);
    }
    std::array<bool, TribeCount + 1> fewer{};
    for (int tribe : tribes.list())
        fewer[tribe] = fairness.villages[tribe] < fairness.villagesAsked;
    if (const QStringList named = NamesOf(fewer, names); !named.isEmpty()) {
        QStringList counts;
        // Uses the same ascending order as NamesOf, so each count lines up with its tribe's name.
        for (int tribe = 1; tribe <= TribeCount; ++tribe) {
            if (fewer[tribe])
                counts << QString::number(fairness.villages[tribe]);
        }
        sentences << QCoreApplication::translate("Fairness", "%1 got fewer villages than the %2 asked (%3).")
                         .arg(NameList(named))
                         .arg(fairness.villagesAsked)
                         .arg(NameList(counts));
    }
    std::array<bool, TribeCount + 1> stranded{};
    for (int tribe : tribes.list())
        stranded[tribe] = fairness.smallHomeIsland[tribe];
    // The verb takes the singular only for a single tribe.
    if (const QStringList named = NamesOf(stranded, names); !named.isEmpty())
        sentences << QCoreApplication::translate("Fairness", "%1 %2 on a small island.")
                         .arg(NameList(named), named.size() == 1 ? QCoreApplication::translate("Fairness", "starts")
                                                                 : QCoreApplication::translate("Fairness", "start"));
    // An empty result means fair, and IsFair depends on that.
    if (sentences.isEmpty())
        return {};
    return QCoreApplication::translate("Fairness", "Not every tribe starts even: ") + sentences.join(u' ');
}

}  // namespace arvenna
