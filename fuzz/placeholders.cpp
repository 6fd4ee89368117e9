// The placeholder passes of the status labels: every occurrence replaced,
// each search starting again at the beginning (so occurrences that a splice
// forms are replaced too), a replacement that holds its own placeholder
// inserted once for each occurrence, the result cut at its limit, and
// captions bounded whatever the names hold.
//
// Input: text, placeholder, replacement and a name, separated by NUL bytes.

#include "FuzzCheck.h"

#include "view/StatusText.h"

#include <QList>

#include <optional>

using namespace arvenna;

namespace {

// The splices one by one, each search from the first character; none when
// it takes more than `mostSplices`.
std::optional<QString> SplicedFromTheStart(QString text, const QString& placeholder, const QString& replacement,
                                           int mostSplices, int& splices)
{
    for (splices = 0; splices <= mostSplices; ++splices) {
        const qsizetype found = text.indexOf(placeholder);
        if (found < 0)
            return text;
        text = SpliceText(text, replacement, int(found) + 1, int(placeholder.size()));
    }
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QList<QByteArray> parts = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\0');
    auto part = [&parts](qsizetype i) { return i < parts.size() ? QString::fromLatin1(parts[i]) : QString(); };
    const QString text = part(0);
    const QString placeholder = part(1);
    const QString replacement = part(2);

    const qsizetype limit = size % 64;
    if (!placeholder.isEmpty() && replacement.contains(placeholder)) {
        // Qt's own replace searches the original text only, left to right.
        const QString expected = QString(text).replace(placeholder, replacement, Qt::CaseSensitive);
        FUZZ_CHECK(ReplacePlaceholder(text, placeholder, replacement, expected.size() + 1) == expected);
        FUZZ_CHECK(ReplacePlaceholder(text, placeholder, replacement, limit) == expected.left(limit));
    } else if (!placeholder.isEmpty()) {
        // Names that form placeholders without end are cut off somewhere:
        // the splices are compared while they read little beyond the text.
        int splices = 0;
        const std::optional<QString> expected = SplicedFromTheStart(text, placeholder, replacement, 256, splices);
        if (expected && splices * replacement.size() <= limit) {
            FUZZ_CHECK(ReplacePlaceholder(text, placeholder, replacement, limit) == expected->left(limit));
            FUZZ_CHECK(ReplacePlaceholder(text, placeholder, replacement) == expected->left(CaptionLimit));
        }
        FUZZ_CHECK(ReplacePlaceholder(text, placeholder, replacement, limit).size() <= limit);
    }

    // Names and templates from the input: the captions stay within bounds.
    TerrainCatalog catalog;
    catalog.terrainNames[0] = part(3);
    const std::array<QString, 4> templates = {text, placeholder, replacement, QString()};
    const StatusFacts facts{{0, 0}, {0, 0}, catalog.terrainNames[0], part(3), DescribeCell(catalog, Tile{})};
    for (const QString& caption : StatusCaptions(templates, facts))
        FUZZ_CHECK(caption.size() <= CaptionLimit);
    return 0;
}
