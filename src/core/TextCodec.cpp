#include "TextCodec.h"

#include <QStringDecoder>

#include <array>

namespace arvenna {

namespace {

// Bytes 0x80..0x9F; the unassigned ones keep their own control character.
constexpr std::array<char16_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};
constexpr int HighControlFirst = 0x80;
constexpr int HighControlLast = 0x9F;
constexpr char Unrepresentable = '?';

// The byte for a character; -1 when the code page has none.
int ByteOf(char16_t c)
{
    if (c < HighControlFirst || (c > HighControlLast && c <= 0xFF))
        return c;
    for (int i = 0; i < static_cast<int>(HighControlRange.size()); ++i) {
        if (HighControlRange[i] == c)
            return HighControlFirst + i;
    }
    return -1;
}

QChar CharOf(unsigned char byte)
{
    if (byte >= HighControlFirst && byte <= HighControlLast)
        return QChar(HighControlRange[byte - HighControlFirst]);
    return QChar(byte);
}

}  // namespace

bool InCodePage(QChar c)
{
    return ByteOf(c.unicode()) >= 0;
}

qsizetype FirstOutsideCodePage(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!InCodePage(text[i]))
            return i;
    }
    return -1;
}

QString DecodeCodePage(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char byte : bytes)
        *out++ = CharOf(static_cast<unsigned char>(byte));
    return text;
}

QByteArray EncodeCodePage(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (QChar c : text) {
        const int byte = ByteOf(c.unicode());
        *out++ = byte < 0 ? Unrepresentable : static_cast<char>(byte);
    }
    return bytes;
}

QString UpperCaseInCodePage(QStringView text)
{
    QString upper(text.size(), Qt::Uninitialized);
    QChar* out = upper.data();
    for (QChar c : text) {
        // QString::toUpper would turn "ß" into "SS"; one character stays one.
        const QChar capital = c.toUpper();
        *out++ = InCodePage(capital) && InCodePage(c) ? capital : c;
    }
    return upper;
}

QString DecodeConfigurationText(QByteArrayView bytes)
{
    // A UTF-16 or UTF-32 byte order mark names its encoding; the decoder drops the mark.
    if (const auto encoding = QStringConverter::encodingForData(bytes); encoding && *encoding != QStringConverter::Utf8)
        return QStringDecoder(*encoding).decode(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return DecodeCodePage(bytes);
}

bool TextLines::next(QStringView& line)
{
    const qsizetype size = text_.size();
    if (position_ >= size)
        return false;
    qsizetype end = position_;
    while (end < size && text_[end] != u'\r' && text_[end] != u'\n')
        ++end;
    line = text_.sliced(position_, end - position_);
    // CR LF is one line ending; a CR or an LF alone is one too.
    if (end < size)
        end += text_[end] == u'\r' && end + 1 < size && text_[end + 1] == u'\n' ? 2 : 1;
    position_ = end;
    return true;
}

QStringList SplitLines(QStringView text)
{
    QStringList lines;
    TextLines reader(text);
    for (QStringView line; reader.next(line);)
        lines.append(line.toString());
    return lines;
}

}  // namespace arvenna
