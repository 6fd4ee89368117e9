// The number reader, against the C library's own decimal reader on the same
// characters: blanks, tabs and line feeds dropped, the longest leading
// decimal number taken, rounded half to even, and a value outside 16 bits
// reported as such.

#include "FuzzCheck.h"

#include "files/TextNumber.h"

#include <QString>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

using namespace arvenna;

arvenna::WholeNumber Expected(const QString& text)
{
    std::string characters;
    for (QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n')
            continue;
        if (!QStringLiteral("0123456789.+-eE").contains(c))
            break;
        characters.push_back(static_cast<char>(c.unicode()));
    }
    const double value = std::strtod(characters.c_str(), nullptr);
    // The default rounding mode sends a half to the even neighbour.
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<std::int16_t>::min())
        return {0, NumberRange::BelowRange};
    if (rounded > std::numeric_limits<std::int16_t>::max())
        return {0, NumberRange::AboveRange};
    return {static_cast<std::int16_t>(rounded), NumberRange::Fits};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const WholeNumber read = ReadWholeNumber(text);
    const WholeNumber expected = Expected(text);
    FUZZ_CHECK(read.range == expected.range);
    if (!read.fits())
        return 0;
    FUZZ_CHECK(read.value == expected.value);
    // A number the editor writes reads back as itself.
    FUZZ_CHECK(ReadWholeNumber(QString::number(read.value)).value == read.value);
    return 0;
}
