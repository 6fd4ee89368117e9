#include "VillageFileFormat.h"

#include "TextNumber.h"
#include "core/TextCodec.h"

#include <QStringView>

#include <algorithm>

namespace arvenna {

namespace {

constexpr QChar HeaderMark = u'@';
constexpr QChar CommentMark = u';';
constexpr QChar CoordinateSeparator = u',';
const QString SectionEnd = QStringLiteral("@STOP");
const QString LineEnd = QStringLiteral("\r\n");

using SectionHeaders = std::array<QString, TribeCount + 1>;

// The header line of each tribe's section, by tribe number; entry 0 unused.
SectionHeaders HeadersOf(const TerrainCatalog& catalog)
{
    SectionHeaders headers;
    for (int tribe = 1; tribe <= TribeCount; ++tribe)
        headers[tribe] = HeaderMark + UpperCaseInCodePage(catalog.tribes[tribe].name);
    return headers;
}

// The tribe whose section a line opens; 0 when it opens none. Tribes that
// share a name share a header, and the first of them takes the section.
int SectionTribe(QStringView line, const SectionHeaders& headers)
{
    if (!line.startsWith(HeaderMark))
        return 0;
    for (int tribe = 1; tribe <= TribeCount; ++tribe) {
        if (line == headers[tribe])
            return tribe;
    }
    return 0;
}

// The line without its comment.
QStringView WithoutComment(QStringView line)
{
    if (const qsizetype comment = line.indexOf(CommentMark); comment >= 0)
        line.truncate(comment);
    return line;
}

}  // namespace

QString VillageFilePath(const QString& mapPath)
{
    return mapPath + u'p';
}

QByteArray EncodeVillageFile(const VillageList& villages, const TerrainCatalog& catalog)
{
    const SectionHeaders headers = HeadersOf(catalog);
    QString text;
    for (int tribe = 1; tribe <= TribeCount; ++tribe) {
        text += headers[tribe] + LineEnd;
        for (const Village& village : villages) {
            if (village.tribe == tribe)
                text += QString::number(village.x) + CoordinateSeparator + QString::number(village.y) + LineEnd;
        }
        text += SectionEnd + LineEnd + LineEnd;
    }
    return EncodeCodePage(text);
}

DecodedVillageFile DecodeVillageFile(const QByteArray& bytes, const TerrainCatalog& catalog)
{
    const SectionHeaders headers = HeadersOf(catalog);
    const QString text = DecodeCodePage(bytes);
    TextLines lines(text);
    DecodedVillageFile decoded;
    int lineNumber = 0;
    auto drop = [&](QStringView line) {
        if (!line.trimmed().isEmpty())
            decoded.droppedLines.push_back(lineNumber);
    };
    int tribe = 0;  // the tribe whose section is open; 0 outside sections
    for (QStringView raw; lines.next(raw);) {
        ++lineNumber;
        const QStringView line = WithoutComment(raw);
        if (tribe == 0) {
            tribe = SectionTribe(line, headers);
            // The editor writes "@STOP" and an empty line after each section.
            if (tribe == 0 && line != SectionEnd)
                drop(line);
            continue;
        }
        // A section without "@STOP" runs on to the next one, or to the end.
        if (line == SectionEnd) {
            tribe = 0;
            continue;
        }
        const qsizetype separator = line.indexOf(CoordinateSeparator);
        if (separator < 0) {
            drop(line);
            continue;
        }
        const WholeNumber x = ReadWholeNumber(line.first(separator));
        const WholeNumber y = ReadWholeNumber(line.sliced(separator + 1));
        if (x.fits() && y.fits())
            decoded.villages.push_back({static_cast<std::uint8_t>(tribe), x.value, y.value});
        else
            drop(line);
    }
    return decoded;
}

}  // namespace arvenna
