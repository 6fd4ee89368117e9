#include "GenerateMapCommand.h"

#include "FileCommands.h"
#include "files/MapSize.h"
#include "generate/Generator.h"
#include "generate/Symmetry.h"

namespace arvenna {

GeneratorSettings SettingsOf(const GenerateChoices& choices)
{
    const MapSize size = ReadMapSize(choices.size);
    return {size.width,       size.height,   choices.seed,  choices.landPercent, choices.villagesPerTribe,
            choices.symmetry, choices.shape, choices.tribes};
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
    const GeneratorSettings settings = SettingsOf(*choices);
    if (!SymmetryFits(settings.symmetry, settings.width, settings.height))
        return;
    GeneratedMap map = GenerateMap(settings);
    state.document.replaceMap(std::move(map.grid), std::move(map.villages), {}, false, true);
    // The dialog showed it too; the status bar keeps it in sight on the map.
    if (const QString warning = FairStartWarning(map.fairness, state.loaded.catalog); !warning.isEmpty())
        platform.showStatus(warning);
}

}  // namespace arvenna
