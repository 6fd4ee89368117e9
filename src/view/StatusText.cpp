#include "StatusText.h"

#include "core/PaletteEntry.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace arvenna {

namespace {

// A coordinate keeps a blank in the sign position when it is not negative.
QString SignedNumber(int value)
{
    return value < 0 ? QString::number(value) : u' ' + QString::number(value);
}

}  // namespace

QString SpliceText(const QString& text, const QString& replacement, int position, int length)
{
    return text.left(position - 1) + replacement + text.mid(position - 1 + length);
}

namespace {

// The replacement holds the placeholder itself: searching again from the
// beginning would find it after every splice, so the search goes on after
// each inserted text instead. One pass, appending to the result.
QString ReplaceEachOnce(const QString& text, const QString& placeholder, const QString& replacement, qsizetype limit)
{
    QString result;
    result.reserve(std::min(text.size(), limit));
    qsizetype from = 0;
    while (result.size() < limit) {
        const qsizetype found = text.indexOf(placeholder, from, Qt::CaseSensitive);
        const qsizetype end = found < 0 ? text.size() : found;
        result += QStringView(text).sliced(from, end - from);
        if (found < 0)
            break;
        result += replacement;
        from = found + placeholder.size();
    }
    result.truncate(limit);
    return result;
}

// How many characters a pass may read beyond the text, per character of
// the limit: enough for a caption of ordinary names, each inserted text read
// once; names made to form placeholders again and again stop here, and so
// does reading a long name far past what the caption shows.
constexpr qsizetype ReadsPerCaptionCharacter = 2;

// The replacement does not hold the placeholder: each search starts again
// at the beginning.
QString ReplaceFromTheStart(const QString& text, const QString& placeholder, const QString& replacement,
                            qsizetype limit)
{
    // The text is read onto `done`, which never holds the placeholder; when
    // an occurrence comes up, `done` keeps what lies before it and the
    // replacement is read next, then the rest. All occurrences have the same
    // length, so the first to end is the first to begin: this is the splice
    // of the first occurrence and a search from the beginning again, without
    // copying the rest of the text at every splice.
    QString done;
    std::vector<QStringView> toRead{QStringView(text)};
    const qsizetype length = placeholder.size();
    qsizetype reads = 0;
    const qsizetype mostReads = text.size() + ReadsPerCaptionCharacter * (limit + 1);
    const auto spliceAt = [&](QStringView& next, qsizetype fromNext) {
        next = next.sliced(fromNext);
        toRead.push_back(QStringView(replacement));
    };
    while (!toRead.empty() && reads < mostReads) {
        QStringView& next = toRead.back();
        if (next.isEmpty()) {
            toRead.pop_back();
            continue;
        }
        // First an occurrence that begins in what is done and ends in what is next.
        const qsizetype tail = std::min(done.size(), length - 1);
        const qsizetype head = std::min(next.size(), length - 1);
        if (tail > 0 && head > 0) {
            QString seam = QStringView(done).last(tail).toString();
            seam.append(next.first(head));
            const qsizetype at = seam.indexOf(placeholder);
            if (at >= 0 && at < tail) {
                done.chop(tail - at);
                spliceAt(next, length - (tail - at));
                continue;
            }
        }
        // No further than the pass may read.
        const QStringView window = next.first(std::min(next.size(), mostReads - reads + length - 1));
        const qsizetype found = window.indexOf(placeholder);
        const qsizetype taken = std::min(found < 0 ? window.size() : found, mostReads - reads);
        done += next.first(taken);
        reads += taken;
        if (taken == found)
            spliceAt(next, found + length);
        else
            next = next.sliced(taken);
    }
    // Whatever a pass stopped at its bound had still to read follows as it is.
    for (auto rest = toRead.rbegin(); rest != toRead.rend() && done.size() < limit; ++rest)
        done += *rest;
    done.truncate(limit);
    return done;
}

// One pass of the placeholder table; whether the replacement holds its own
// placeholder is looked up once for all the labels.
QString ReplaceInPass(const QString& text, const QString& placeholder, const QString& replacement, bool selfHolding,
                      qsizetype limit)
{
    if (placeholder.isEmpty())
        return text.left(limit);
    return selfHolding ? ReplaceEachOnce(text, placeholder, replacement, limit)
                       : ReplaceFromTheStart(text, placeholder, replacement, limit);
}

}  // namespace

QString ReplacePlaceholder(const QString& text, const QString& placeholder, const QString& replacement, qsizetype limit)
{
    return ReplaceInPass(text, placeholder, replacement, replacement.contains(placeholder), limit);
}

QString DescribeCell(const TerrainCatalog& catalog, const Tile& cell)
{
    const auto& names = catalog.terrainNames;
    QString description;
    switch (cell.kind) {
    case OpenLand:
        description = names[cell.terrain];
        break;
    case ForestedLand:
        description = QCoreApplication::translate("StatusText", "%1 Forest").arg(catalog.forestNames[cell.terrain]);
        break;
    default:
        // Files of other programs may hold special terrains beyond sea lane:
        // they take the names that follow it in the table.
        description = names[cell.terrain + EntryIndex(PaletteEntry::Arctic)];
        break;
    }
    if (cell.hills)
        description += QStringLiteral(", ") + EntryName(catalog, ReliefEntry(cell.major));
    if (cell.river)
        description += QStringLiteral(", ") + EntryName(catalog, RiverEntry(cell.major));
    if (cell.tribe != 0 && cell.tribe <= TribeCount)
        description = QCoreApplication::translate("StatusText", "%1 with %2 village")
                          .arg(description, catalog.tribes[cell.tribe].name);
    return description;
}

std::array<QString, 4> StatusCaptions(const std::array<QString, 4>& templates, const StatusFacts& facts)
{
    const std::array<std::pair<QString, QString>, 7> passes = {{
        {QStringLiteral("%X"), SignedNumber(facts.cursor.x())},
        {QStringLiteral("%Y"), SignedNumber(facts.cursor.y())},
        {QStringLiteral("%WIDTH%"), QString::number(facts.mapSize.width())},
        {QStringLiteral("%HEIGHT%"), QString::number(facts.mapSize.height())},
        {QStringLiteral("%TERRAIN%"), facts.chosenEntryName},
        {QStringLiteral("%STATUS%"), facts.statusText},
        {QStringLiteral("%SELTERRAIN%"), facts.cursorCell},
    }};
    std::array<bool, passes.size()> selfHolding{};
    for (size_t pass = 0; pass < passes.size(); ++pass)
        selfHolding[pass] = passes[pass].second.contains(passes[pass].first);
    std::array<QString, 4> captions;
    for (size_t i = 0; i < templates.size(); ++i) {
        QString text = templates[i];
        for (size_t pass = 0; pass < passes.size(); ++pass)
            text = ReplaceInPass(text, passes[pass].first, passes[pass].second, selfHolding[pass], CaptionLimit);
        captions[i] = text;
    }
    return captions;
}

}  // namespace arvenna
