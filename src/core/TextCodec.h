#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace arvenna {

// The editor's text files are 8-bit text in the Windows code page 1252:
// Latin-1, except that bytes 0x80..0x9F hold printable characters (the euro
// sign, typographic quotes, Œ, Š, Ž, Ÿ...). The five bytes that code page
// leaves unassigned read as the control characters of the same number, so
// every byte sequence reads and writes back unchanged.

bool InCodePage(QChar c);

// The position of the first character the code page cannot hold; -1 when
// every character fits.
qsizetype FirstOutsideCodePage(QStringView text);

QString DecodeCodePage(QByteArrayView bytes);

// One byte per character; a character the code page cannot hold is written
// as "?".
QByteArray EncodeCodePage(QStringView text);

// Capitals as the code page has them: a letter whose capital lies outside
// the code page ("ß", "µ") stays as it is, so the result always fits.
QString UpperCaseInCodePage(QStringView text);

// The configuration file may also have been saved by a modern editor: text
// with a UTF-16 byte-order mark is read as UTF-16, text that is valid UTF-8
// as UTF-8 (a UTF-8 byte-order mark is dropped), anything else in the code
// page.
QString DecodeConfigurationText(QByteArrayView bytes);

// The lines of a text, without their line endings: CR LF, LF and a CR alone
// each end a line. A final line ending does not start another, empty line.
QStringList SplitLines(QStringView text);

// The same lines one by one, as views into the text.
class TextLines {
public:
    explicit TextLines(QStringView text) : text_(text) {}
    // The next line; false once every line has been given.
    bool next(QStringView& line);

private:
    QStringView text_;
    qsizetype position_ = 0;
};

}  // namespace arvenna
