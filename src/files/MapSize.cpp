/*
 * Judges the width and height typed for a new map, or a resize from one size to another, against
 * SmallestMapSide and LargestMapCellCount. When a size is refused, it shows the matching message
 * through the platform. The Judge functions only compute a verdict, and RefusalOf turns a verdict
 * into a title and text. The Accept functions combine the two and return whether the size may be
 * used.
 */
#include "MapSize.h"

#include "TextNumber.h"

#include <QCoreApplication>
#include <limits>

namespace arvenna {

namespace {

// A side as a plain number; sizes outside 16 bits lie beyond every limit.
long long SideLength(const QString& text)
{
    const WholeNumber side = ReadWholeNumber(text);
    switch (side.range) {
    case NumberRange::BelowRange:
        // An out-of-range side maps to an int limit so that the comparisons below still refuse it.
        // The result is long long, so two int maxima multiply without overflow.
        return std::numeric_limits<int>::min();
    case NumberRange::AboveRange:
        return std::numeric_limits<int>::max();
    case NumberRange::Fits:
        break;
    }
    return side.value;
}

}  // namespace

MapSizeVerdict JudgeMapSize(const MapSizeTexts& texts)
{
    const long long width = SideLength(texts.width);
    const long long height = SideLength(texts.height);
    // Too small is checked first, so a side below range gives TooSmall even when the other side is
    // huge.
    if (width < SmallestMapSide || height < SmallestMapSide)
        return MapSizeVerdict::TooSmall;
    if (width * height > LargestMapCellCount)
        return MapSizeVerdict::TooBig;
    return MapSizeVerdict::Acceptable;
}

MapSizeVerdict JudgeResize(QSize from, QSize to)
{
    const auto sideRefused = [](int before, int after) {
        // A side below 1 is always refused. A side below SmallestMapSide is refused only when it
        // changes: a map already narrower than that may keep its width, but may not take another
        // width below the minimum.
        return after < 1 || (after < SmallestMapSide && after != before);
    };
    if (sideRefused(from.width(), to.width()) || sideRefused(from.height(), to.height()))
        return MapSizeVerdict::TooSmall;
    const long long cells = static_cast<long long>(to.width()) * to.height();
    // Growing past LargestMapCellCount is refused. A map already over it may still be resized, as
    // long as its cell count does not grow.
    if (cells > LargestMapCellCount && cells > static_cast<long long>(from.width()) * from.height())
        return MapSizeVerdict::TooBig;
    return MapSizeVerdict::Acceptable;
}

std::optional<MapSizeRefusal> RefusalOf(MapSizeVerdict verdict)
{
    switch (verdict) {
    case MapSizeVerdict::TooSmall:
        return MapSizeRefusal{QCoreApplication::translate("MapSize", "The map is to small"),
                              QCoreApplication::translate(
                                  "MapSize", "To not totally confuse the AI the map must be at least %1x%1 tiles big.")
                                  .arg(SmallestMapSide)};
    case MapSizeVerdict::TooBig:
        return MapSizeRefusal{QCoreApplication::translate("MapSize", "The map is to big"),
                              QCoreApplication::translate("MapSize", "The map can not contain more then %1 tiles.")
                                  .arg(LargestMapCellCount)};
    case MapSizeVerdict::Acceptable:
        break;
    }
    return std::nullopt;
}

namespace {

bool Accept(MapSizeVerdict verdict, Platform& platform)
{
    const std::optional<MapSizeRefusal> refusal = RefusalOf(verdict);
    if (refusal)
        platform.showMessage(refusal->text, refusal->title, MessageButtons::Ok, MessageIcon::None);
    return !refusal;
}

}  // namespace

bool AcceptMapSize(const MapSizeTexts& texts, Platform& platform)
{
    return Accept(JudgeMapSize(texts), platform);
}

bool AcceptResize(QSize from, QSize to, Platform& platform)
{
    return Accept(JudgeResize(from, to), platform);
}

MapSize ReadMapSize(const MapSizeTexts& texts)
{
    // Takes the values without checking their range; JudgeMapSize is what refuses texts out of
    // range.
    return {ReadWholeNumber(texts.width).value, ReadWholeNumber(texts.height).value};
}

}  // namespace arvenna
