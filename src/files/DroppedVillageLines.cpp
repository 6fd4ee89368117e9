/*
 * Finds the lines a village file reader drops by walking the decoded text once, with one flag for
 * whether a tribe section is open. A line opens a section when it is "@" and a tribe's upper-case
 * name, and closes it when it is exactly the end marker. Each dropped line is kept with its
 * 1-based number, its trimmed text and its reason.
 */
#include "DroppedVillageLines.h"

#include "TextNumber.h"
#include "core/TextCodec.h"

#include <QStringView>

namespace arvenna {

namespace {

const QString SectionEnd = QStringLiteral("@STOP");

// The lines of a text, ended by CR LF, LF or CR alone, as the village file
// reader splits them.
std::vector<QStringView> LinesOf(QStringView text)
{
    std::vector<QStringView> lines;
    qsizetype position = 0;
    while (position < text.size()) {
        qsizetype end = position;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        lines.push_back(text.sliced(position, end - position));
        position = end;
        // CR LF counts as one line end, a lone CR or LF ends a line too, and a final line end adds
        // no empty line.
        if (position < text.size() && text[position] == u'\r')
            ++position;
        if (position < text.size() && text[position] == u'\n')
            ++position;
    }
    return lines;
}

QStringView WithoutComment(QStringView line)
{
    const qsizetype comment = line.indexOf(u';');
    return comment >= 0 ? line.first(comment) : line;
}

bool OpensSection(QStringView line, const TerrainCatalog& catalog)
{
    if (!line.startsWith(u'@'))
        return false;
    for (int tribe = 1; tribe <= TribeCount; ++tribe) {
        // Compared without trimming, so a header with a space after the name opens no section.
        if (line.sliced(1) == catalog.tribes[tribe].name.toUpper())
            return true;
    }
    return false;
}

}  // namespace

std::vector<DroppedVillageLine> FindDroppedVillageLines(const QByteArray& bytes, const TerrainCatalog& catalog)
{
    using Reason = DroppedVillageLine::Reason;
    const QString text = DecodeText(bytes);
    const std::vector<QStringView> lines = LinesOf(text);
    std::vector<DroppedVillageLine> dropped;
    auto drop = [&](std::size_t index, QStringView line, Reason reason) {
        dropped.push_back({static_cast<int>(index) + 1, line.trimmed().toString(), reason});
    };

    bool inSection = false;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        // The comment is cut off first, so a comma after a ';' makes no entry.
        const QStringView line = WithoutComment(lines[index]);
        const qsizetype separator = line.indexOf(u',');
        if (!inSection) {
            if (OpensSection(line, catalog))
                inSection = true;
            else if (separator >= 0)
                drop(index, line, Reason::OutsideSections);
            continue;
        }
        if (line == SectionEnd) {
            inSection = false;
            continue;
        }
        if (separator < 0) {
            if (!line.trimmed().isEmpty())
                drop(index, line, Reason::NoComma);
            continue;
        }
        if (!ReadWholeNumber(line.first(separator)).fits() || !ReadWholeNumber(line.sliced(separator + 1)).fits())
            drop(index, line, Reason::OutOfRange);
    }
    return dropped;
}

}  // namespace arvenna
