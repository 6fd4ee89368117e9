#include "GenerateMapCommand.h"

#include "FileCommands.h"
#include "files/MapSize.h"
#include "generate/Generator.h"

namespace arvenna {

GeneratorSettings SettingsOf(const GenerateChoices& choices)
{
    const MapSize size = ReadMapSize(choices.size);
    return {size.width, size.height, choices.seed, choices.landPercent, choices.villagesPerTribe};
}

void RunGenerateMap(EditorState& state, Platform& platform)
{
    if (!AskUnsavedMapQuestion(state, platform))
        return;
    const std::optional<GenerateChoices> choices =
        platform.askGenerateChoices([&platform](const MapSizeTexts& typed) { return AcceptMapSize(typed, platform); });
    // Should the dialog ever close another way, no map gets a side out of bounds.
    if (!choices || JudgeMapSize(choices->size) != MapSizeVerdict::Acceptable)
        return;
    GeneratedMap map = GenerateMap(SettingsOf(*choices));
    state.document.replaceMap(std::move(map.grid), std::move(map.villages), {}, false, true);
}

}  // namespace arvenna
