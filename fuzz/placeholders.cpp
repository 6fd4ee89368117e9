// The placeholder passes of the status labels: every occurrence in the text
// replaced, inserted text never searched again, the result cut at its limit,
// and captions bounded whatever the names hold.
//
// Input: text, placeholder, replacement and a name, separated by NUL bytes.

#include "FuzzCheck.h"

#include "view/StatusText.h"

#include <QList>

using namespace arvenna;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QList<QByteArray> parts = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\0');
    auto part = [&parts](qsizetype i) { return i < parts.size() ? QString::fromLatin1(parts[i]) : QString(); };
    const QString text = part(0);
    const QString placeholder = part(1);
    const QString replacement = part(2);

    if (!placeholder.isEmpty()) {
        // Qt's own replace searches the original text only, left to right.
        const QString expected = QString(text).replace(placeholder, replacement, Qt::CaseSensitive);
        FUZZ_CHECK(ReplacePlaceholder(text, placeholder, replacement, expected.size() + 1) == expected);
        const qsizetype limit = size % 64;
        FUZZ_CHECK(ReplacePlaceholder(text, placeholder, replacement, limit) == expected.left(limit));
        const qsizetype first = text.indexOf(placeholder);
        if (first >= 0 && text.indexOf(placeholder, first + placeholder.size()) < 0) {
            FUZZ_CHECK(SpliceText(text, replacement, int(first) + 1, int(placeholder.size())) == expected);
        }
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
