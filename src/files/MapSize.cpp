#include "MapSize.h"

#include "TextNumber.h"

#include <limits>

namespace arvenna {

namespace {

// A side as a plain number; sizes outside 16 bits lie beyond every limit.
long long SideLength(const QString& text)
{
    const WholeNumber side = ReadWholeNumber(text);
    switch (side.range) {
    case NumberRange::BelowRange:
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
    if (width < SmallestMapSide || height < SmallestMapSide)
        return MapSizeVerdict::TooSmall;
    if (width * height > LargestMapCellCount)
        return MapSizeVerdict::TooBig;
    return MapSizeVerdict::Acceptable;
}

std::optional<MapSizeRefusal> RefusalOf(MapSizeVerdict verdict)
{
    switch (verdict) {
    case MapSizeVerdict::TooSmall:
        return MapSizeRefusal{QStringLiteral("The map is to small"),
                              QStringLiteral("To not totally confuse the AI the map must be at least %1x%1 tiles big.")
                                  .arg(SmallestMapSide)};
    case MapSizeVerdict::TooBig:
        return MapSizeRefusal{QStringLiteral("The map is to big"),
                              QStringLiteral("The map can not contain more then %1 tiles.").arg(LargestMapCellCount)};
    case MapSizeVerdict::Acceptable:
        break;
    }
    return std::nullopt;
}

bool AcceptMapSize(const MapSizeTexts& texts, Platform& platform)
{
    const std::optional<MapSizeRefusal> refusal = RefusalOf(JudgeMapSize(texts));
    if (refusal)
        platform.showMessage(refusal->text, refusal->title, MessageButtons::Ok, MessageIcon::None);
    return !refusal;
}

MapSize ReadMapSize(const MapSizeTexts& texts)
{
    return {ReadWholeNumber(texts.width).value, ReadWholeNumber(texts.height).value};
}

}  // namespace arvenna
