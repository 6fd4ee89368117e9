// The village file reader: the file the editor writes for what it read
// reads back as the same villages, tribe by tribe, and nothing is dropped.
//
// Input: a byte n, then n % 9 lines of tribe names (each ended by LF), then
// the village file.

#include "FuzzCheck.h"

#include "core/TextCodec.h"
#include "files/VillageFileFormat.h"

#include <algorithm>

namespace {

using namespace arvenna;

// Names as the configuration file can give them: in the code page, without
// a comment or a line ending.
TerrainCatalog CatalogFrom(QByteArrayView& input)
{
    TerrainCatalog catalog;
    if (input.isEmpty())
        return catalog;
    const int count = static_cast<std::uint8_t>(input[0]) % (TribeCount + 1);
    input = input.sliced(1);
    for (int tribe = 1; tribe <= count; ++tribe) {
        const qsizetype end = input.indexOf('\n');
        const QByteArrayView line = end < 0 ? input : input.first(end);
        QString name = DecodeCodePage(line);
        name.remove(u';').remove(u'\r');
        catalog.tribes[tribe].name = name;
        input = end < 0 ? QByteArrayView() : input.sliced(end + 1);
    }
    return catalog;
}

// Tribes whose names share a header share a section, which the first takes.
int SectionOwner(const TerrainCatalog& catalog, int tribe)
{
    const QString header = UpperCaseInCodePage(catalog.tribes[tribe].name);
    for (int first = 1; first <= TribeCount; ++first) {
        if (UpperCaseInCodePage(catalog.tribes[first].name) == header)
            return first;
    }
    return tribe;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArrayView input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const TerrainCatalog catalog = CatalogFrom(input);
    const QByteArray file = input.toByteArray();

    // Every byte reads and writes back unchanged.
    FUZZ_CHECK(EncodeCodePage(DecodeCodePage(file)) == file);

    const DecodedVillageFile read = DecodeVillageFile(file, catalog);
    const QStringList lines = SplitLines(DecodeCodePage(file));
    FUZZ_CHECK(std::is_sorted(read.droppedLines.begin(), read.droppedLines.end()));
    FUZZ_CHECK(std::adjacent_find(read.droppedLines.begin(), read.droppedLines.end()) == read.droppedLines.end());
    for (int line : read.droppedLines) {
        FUZZ_CHECK(line >= 1 && line <= lines.size());
        // A dropped line carries something besides its comment.
        FUZZ_CHECK(!lines[line - 1].section(u';', 0, 0).trimmed().isEmpty());
    }

    const QByteArray written = EncodeVillageFile(read.villages, catalog);
    const DecodedVillageFile reread = DecodeVillageFile(written, catalog);
    FUZZ_CHECK(reread.droppedLines.empty());

    // Written tribe by tribe, in list order within each tribe.
    VillageList expected = read.villages;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const Village& a, const Village& b) { return a.tribe < b.tribe; });
    for (Village& village : expected)
        village.tribe = static_cast<std::uint8_t>(SectionOwner(catalog, village.tribe));
    FUZZ_CHECK(reread.villages == expected);
    FUZZ_CHECK(DecodeVillageFile(EncodeVillageFile(reread.villages, catalog), catalog).villages == reread.villages);
    return 0;
}
