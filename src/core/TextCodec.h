#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace arvenna {

// The editor's text files are 8-bit text. Files written on a modern system may
// be UTF-8: such text is read as UTF-8, anything else as Latin-1.
QString DecodeText(const QByteArray& bytes);

// One byte per character where Latin-1 can hold the text, else UTF-8, so that
// DecodeText reads back what was written.
QByteArray EncodeText(const QString& text);

// The lines of a text, without their CR LF or LF endings. A final line ending
// does not start another, empty line.
QStringList SplitLines(const QString& text);

}  // namespace arvenna
