#include "VillageFileFormat.h"

#include "TextNumber.h"
#include "core/TextCodec.h"

#include <QStringView>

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
        headers[tribe] = HeaderMark + catalog.tribes[tribe].name.toUpper();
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

// Reads a text line by line, each line without its comment. Lines may end in
// CR LF, LF or CR alone; a final line ending does not start another line.
class LineReader {
public:
    explicit LineReader(QStringView text) : text_(text) {}

    bool atEnd() const { return position_ >= text_.size(); }

    QStringView next()
    {
        qsizetype end = position_;
        while (end < text_.size() && text_[end] != u'\r' && text_[end] != u'\n')
            ++end;
        QStringView line = text_.sliced(position_, end - position_);
        position_ = end;
        if (position_ < text_.size() && text_[position_] == u'\r')
            ++position_;
        if (position_ < text_.size() && text_[position_] == u'\n')
            ++position_;
        if (const qsizetype comment = line.indexOf(CommentMark); comment >= 0)
            line.truncate(comment);
        return line;
    }

private:
    QStringView text_;
    qsizetype position_ = 0;
};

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
    return EncodeText(text);
}

VillageList DecodeVillageFile(const QByteArray& bytes, const TerrainCatalog& catalog)
{
    const SectionHeaders headers = HeadersOf(catalog);
    const QString text = DecodeText(bytes);
    LineReader reader(text);
    VillageList villages;
    while (!reader.atEnd()) {
        const QStringView header = reader.next();
        const int tribe = SectionTribe(header, headers);
        if (tribe == 0)
            continue;
        // A section without "@STOP" runs on to the next one, or to the end.
        for (QStringView line = header; line != SectionEnd && !reader.atEnd();) {
            line = reader.next();
            const qsizetype separator = line.indexOf(CoordinateSeparator);
            if (separator < 0)
                continue;
            const WholeNumber x = ReadWholeNumber(line.first(separator));
            const WholeNumber y = ReadWholeNumber(line.sliced(separator + 1));
            if (x.fits() && y.fits())
                villages.push_back({static_cast<std::uint8_t>(tribe), x.value, y.value});
        }
    }
    return villages;
}

}  // namespace arvenna
