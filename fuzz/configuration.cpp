// The configuration file reader: any bytes give names or an error that
// points at the line it is about, and every entry it keeps is one that the
// rest of the editor can use.

#include "FuzzCheck.h"

#include "core/TerrainCatalogFile.h"
#include "core/TextCodec.h"

#include <vector>

namespace {

using namespace arvenna;

const QString MissingPicture = QStringLiteral("missing");

bool Trimmed(const QString& text)
{
    return !text.startsWith(u' ') && !text.endsWith(u' ');
}

bool OneLineWithoutComment(const QString& text)
{
    return !text.contains(u';') && !text.contains(u'\r') && !text.contains(u'\n');
}

// "@END" ends a section instead of naming an entry; a tribe entry "@END, x"
// is a tribe of that name.
bool UsableName(const QString& name)
{
    return OneLineWithoutComment(name) && name != QStringLiteral("@END");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList lines = SplitLines(DecodeConfigurationText(bytes));
    for (const QString& line : lines)
        FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'));

    // Entries are handed over in file order; one whose pictures are "missing" is refused.
    std::vector<std::pair<int, TerrainCatalogText::TribeLine>> handedOver;
    auto readTribe = [&](int tribe, const TerrainCatalogText::TribeLine& entry) -> std::optional<QString> {
        FUZZ_CHECK(tribe >= 1 && tribe <= TribeCount);
        handedOver.emplace_back(tribe, entry);
        if (entry.pictureBase == MissingPicture)
            return QStringLiteral("no pictures");
        return std::nullopt;
    };
    const CatalogParseResult parsed = ParseTerrainCatalog(lines, readTribe);

    if (const auto* error = std::get_if<CatalogError>(&parsed)) {
        FUZZ_CHECK(error->lineNumber >= 1 && error->lineNumber <= lines.size());
        FUZZ_CHECK(error->rawLine == lines[error->lineNumber - 1]);
        FUZZ_CHECK(CatalogErrorText(*error).contains(QStringLiteral("Line: %1").arg(error->lineNumber)));
        switch (error->kind) {
        case CatalogError::Kind::MissingComma:
            FUZZ_CHECK(!error->rawLine.section(u';', 0, 0).contains(u','));
            break;
        case CatalogError::Kind::UnfinishedSection:
            FUZZ_CHECK(error->lineNumber == lines.size());
            break;
        case CatalogError::Kind::TribeNameOutsideCodePage:
            FUZZ_CHECK(error->detail.size() == 1 && !InCodePage(error->detail[0]));
            break;
        case CatalogError::Kind::TribeEntryRefused:
            FUZZ_CHECK(!handedOver.empty() && handedOver.back().second.pictureBase == MissingPicture);
            break;
        }
        return 0;
    }

    const auto& catalog = std::get<TerrainCatalogText>(parsed);
    for (const QString& name : catalog.terrainNames)
        FUZZ_CHECK(UsableName(name) && Trimmed(name));
    for (const QString& name : catalog.forestNames)
        FUZZ_CHECK(UsableName(name) && Trimmed(name));
    for (int tribe = 1; tribe <= TribeCount; ++tribe) {
        const auto& entry = catalog.tribes[tribe];
        if (!entry)
            continue;
        FUZZ_CHECK(OneLineWithoutComment(entry->name) && !entry->name.startsWith(u' ') && !entry->name.contains(u','));
        FUZZ_CHECK(FirstOutsideCodePage(entry->name) < 0);
        FUZZ_CHECK(Trimmed(entry->pictureBase) && !entry->pictureBase.contains(u';'));
        // What the table keeps is the last entry handed over for that tribe.
        const auto last = std::find_if(handedOver.rbegin(), handedOver.rend(),
                                       [tribe](const auto& handed) { return handed.first == tribe; });
        FUZZ_CHECK(last != handedOver.rend());
        FUZZ_CHECK(last->second.name == entry->name && last->second.pictureBase == entry->pictureBase);
    }
    return 0;
}
