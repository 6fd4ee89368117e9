/*
 * Parses the configuration file's lines into a TerrainCatalogText and turns a parse error into a
 * message. ParseTerrainCatalog builds a one-shot CatalogReader over the lines. Its read() scans
 * line by line, and each recognised header hands the following lines to readSection. readSection
 * stores each entry through a per-section callback, which either writes into the catalog or
 * records the first error and stops everything. The reader keeps the current raw line, its trimmed
 * text and the count of lines read, and fail copies these into the CatalogError that
 * CatalogErrorText later formats.
 */
#include "TerrainCatalogFile.h"

#include "TextCodec.h"

#include <QCoreApplication>

namespace arvenna {

QString CatalogErrorTitle()
{
    return QCoreApplication::translate("TerrainCatalogFile", "Error while loading kelvor.txt");
}

namespace {

// Headers are matched exactly, case included, against a line's text once the comment and
// surrounding spaces are gone. A non-empty line outside a section that is no header is ignored.
const QString TerrainsHeader = QStringLiteral("@TERRAINS");
const QString ForestsHeader = QStringLiteral("@FORESTS");
const QString IndiansHeader = QStringLiteral("@INDIANS");
const QString SectionEnd = QStringLiteral("@END");

// Cuts the comment off and removes the blanks (spaces only) around the rest.
QString LineText(const QString& raw)
{
    QString text = raw;
    // Any ";" starts the comment, even inside a name: "  Tundra ; cold " becomes "Tundra". Tabs
    // are not blanks here and stay part of the text.
    const qsizetype comment = text.indexOf(u';');
    if (comment >= 0)
        text.truncate(comment);
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.mid(begin, end - begin);
}

class CatalogReader {
public:
    // Holds references to the lines and to the tribe reader, so it must not outlive them;
    // ParseTerrainCatalog uses it only as a temporary.
    CatalogReader(const QStringList& lines, const TribeEntryReader& readTribe) : lines_(lines), readTribe_(readTribe) {}

    CatalogParseResult read()
    {
        while (next()) {
            // A section leaves the text of its last line as the current text,
            // and the remaining headers are tested on that text.
            if (text_ == TerrainsHeader && !readSection(TerrainsHeader, PaletteEntryCount, storeTerrain()))
                return error_;
            if (text_ == ForestsHeader && !readSection(ForestsHeader, LandTerrainCount, storeForest()))
                return error_;
            if (text_ == IndiansHeader && !readSection(IndiansHeader, TribeCount, storeTribe()))
                return error_;
        }
        return catalog_;
    }

private:
    using Store = std::function<bool(int index)>;

    bool next()
    {
        // lineNumber_ counts the lines already read, so after the increment it is the 1-based
        // number of the line now in raw_.
        if (lineNumber_ >= lines_.size())
            return false;
        raw_ = lines_[lineNumber_++];
        text_ = LineText(raw_);
        return true;
    }

    bool fail(CatalogError::Kind kind, const QString& section, const QString& detail = {})
    {
        // When the file ran out, raw_ and the number still describe the last line that was read.
        error_ = CatalogError{kind, static_cast<int>(lineNumber_), raw_, section, detail};
        return false;
    }

    // Entries fill indexes 0..count-1 until "@END"; the file must not end first.
    bool readSection(const QString& header, int count, const Store& store)
    {
        for (int index = 0; index < count; ++index) {
            do {
                if (!next())
                    return fail(CatalogError::Kind::UnfinishedSection, header);
            } while (text_.isEmpty());
            // Once count entries are read, the loop ends without consuming "@END"; read() then
            // meets that line, which matches no header and is skipped. An early "@END" leaves the
            // remaining entries as they were.
            if (text_ == SectionEnd)
                return true;
            if (!store(index))
                return false;
        }
        return true;
    }

    Store storeTerrain()
    {
        return [this](int index) {
            catalog_.terrainNames[index] = text_;
            return true;
        };
    }

    Store storeForest()
    {
        return [this](int index) {
            catalog_.forestNames[index] = text_;
            return true;
        };
    }

    Store storeTribe()
    {
        return [this](int index) {
            // Only the first comma splits the line: the name keeps any spaces before the comma,
            // while the picture base is trimmed again.
            const qsizetype comma = text_.indexOf(u',');
            if (comma < 0)
                return fail(CatalogError::Kind::MissingComma, IndiansHeader);
            TerrainCatalogText::TribeLine entry{text_.left(comma), LineText(text_.mid(comma + 1))};
            // The name heads the tribe's section of every village file.
            if (const qsizetype outside = FirstOutsideCodePage(entry.name); outside >= 0)
                return fail(CatalogError::Kind::TribeNameOutsideCodePage, IndiansHeader, entry.name.mid(outside, 1));
            // An empty reader accepts every entry.
            if (readTribe_) {
                if (std::optional<QString> refusal = readTribe_(index + 1, entry))
                    return fail(CatalogError::Kind::TribeEntryRefused, IndiansHeader, *refusal);
            }
            // The tribe number is index + 1, so entry 0 stays unset.
            catalog_.tribes[index + 1] = std::move(entry);
            return true;
        };
    }

    const QStringList& lines_;
    const TribeEntryReader& readTribe_;
    qsizetype lineNumber_ = 0;
    QString raw_;
    QString text_;
    TerrainCatalogText catalog_;
    CatalogError error_{};
};

}  // namespace

CatalogParseResult ParseTerrainCatalog(const QStringList& lines, const TribeEntryReader& readTribe)
{
    return CatalogReader(lines, readTribe).read();
}

QString CatalogErrorText(const CatalogError& error)
{
    // The message ends with CR LF, "Line: N", another CR LF and the raw line, comment included.
    const QString lineEnd = QStringLiteral("\r\n");
    const QString where = lineEnd + QCoreApplication::translate("TerrainCatalogFile", "Line: ")
                          + QString::number(error.lineNumber) + lineEnd + error.rawLine;
    switch (error.kind) {
    case CatalogError::Kind::MissingComma:
        return QCoreApplication::translate("TerrainCatalogFile", "Expected \",\" in kelvor.txt") + where;
    case CatalogError::Kind::UnfinishedSection:
        return QCoreApplication::translate(
                   "TerrainCatalogFile",
                   "The section %1 in kelvor.txt is not finished: the file ends before its entries "
                   "are complete and before \"@END\".")
                   .arg(error.section)
               + where;
    case CatalogError::Kind::TribeNameOutsideCodePage:
        return QCoreApplication::translate(
                   "TerrainCatalogFile",
                   "A tribe name in kelvor.txt holds the character \"%1\", which the village file "
                   "cannot store.")
                   .arg(error.detail)
               + where;
    case CatalogError::Kind::TribeEntryRefused:
        // The reader's refusal text is the whole message.
        return error.detail + where;
    }
    // Reached only for a kind value outside the enumeration.
    return {};
}

}  // namespace arvenna
