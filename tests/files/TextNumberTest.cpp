/*
 * Checks ReadWholeNumber against a table of texts, each giving the expected range verdict and,
 * where the number fits, the expected value. The cases cover half-to-even rounding, the stripped
 * whitespace, signs, exponents, stray characters that end the number, and the limits of a signed
 * 16-bit value.
 */
#include "files/TextNumber.h"

#include <QString>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

struct NumberCase {
    QString text;
    int value;
    // Defaults to Fits, so most rows give only the text and the value.
    NumberRange range = NumberRange::Fits;
};

TEST(TextNumber, ReadsTheLeadingDecimalRoundedHalfToEven)
{
    // Rounding comes before the range test: 32767.5 rounds to the even 32768 and is above range,
    // while -32768.5 rounds to the even -32768 and fits.
    const NumberCase cases[] = {
        {"", 0},
        {"abc", 0},
        {"30abc", 30},
        {"20.5", 20},
        {"21.5", 22},
        {"-2.5", -2},
        {"3.5", 4},
        {"0.6", 1},
        {".5", 0},
        {"5.", 5},
        {"+7", 7},
        {"-", 0},
        // Blanks, tabs and line feeds vanish wherever they stand; nothing else does.
        {" 1 2\t3\n4 ", 1234},
        {"- 8", -8},
        {"1\r2", 1},
        {"1,2", 1},
        {"1e3", 1000},
        {"25E-1", 2},
        {"1e", 1},
        {"1e+", 1},
        {"2..5", 2},
        {"32767", 32767},
        {"-32768", -32768},
        {"-32768.5", -32768},
        {"0." + QString(400, u'0') + "1e5", 0},
        {"1e-400", 0},
        // Out of range is reported, never wrapped.
        {"32767.5", 0, NumberRange::AboveRange},
        {"65536", 0, NumberRange::AboveRange},
        {"9e9", 0, NumberRange::AboveRange},
        {"1e400", 0, NumberRange::AboveRange},
        {"-32769", 0, NumberRange::BelowRange},
        {"-1e999999999999", 0, NumberRange::BelowRange},
    };
    for (const NumberCase& c : cases) {
        const WholeNumber number = ReadWholeNumber(c.text);
        EXPECT_EQ(number.range, c.range) << c.text.toStdString();
        // The value is compared only for fitting numbers, so the 0 in out-of-range rows is never
        // checked.
        if (c.range == NumberRange::Fits) {
            EXPECT_EQ(number.value, c.value) << c.text.toStdString();
        }
    }
}

}  // namespace
}  // namespace arvenna
