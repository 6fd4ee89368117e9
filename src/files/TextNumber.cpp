/*
 * Reads a person's or a village file's text as a signed 16-bit whole number. NumberCharacters
 * drops blanks and stops at the first character no decimal number holds. LeadingDecimal parses the
 * longest leading number with std::from_chars, working out itself whether an out-of-range result
 * is huge or tiny. ReadWholeNumber rounds half to even and sorts the result against the 16-bit
 * range.
 */
#include "TextNumber.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace arvenna {

namespace {

bool IsDroppedBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool MayBelongToNumber(char16_t c)
{
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u'+' || c == u'-' || c == u'e' || c == u'E';
}

// The text without its blanks, up to the first character that no decimal
// number holds.
std::string NumberCharacters(QStringView text)
{
    std::string characters;
    for (QChar c : text) {
        if (IsDroppedBlank(c.unicode()))
            continue;
        if (!MayBelongToNumber(c.unicode()))
            break;
        // Only ASCII characters pass MayBelongToNumber, so narrowing to char keeps each one whole.
        characters.push_back(static_cast<char>(c.unicode()));
    }
    return characters;
}

// The value of the longest leading decimal number in `s`; 0 when there is none.
// A value too large for a double reads as infinite, one too small as 0.
double LeadingDecimal(const std::string& s)
{
    const std::size_t n = s.size();
    std::size_t i = 0;
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    const std::size_t mantissaStart = i;

    // Enough of the magnitude to tell an overflow from an underflow.
    bool nonZero = false;
    long long significantIntegerDigits = 0;
    long long leadingFractionZeros = 0;
    std::size_t digits = 0;
    // Leading zeros are not significant: "007.5" counts one significant integer digit.
    for (; i < n && IsDigit(s[i]); ++i, ++digits) {
        if (s[i] != '0' || nonZero) {
            nonZero = true;
            ++significantIntegerDigits;
        }
    }
    if (i < n && s[i] == '.') {
        // Zeros before the first nonzero fraction digit lower the magnitude: "0.001" counts two.
        for (++i; i < n && IsDigit(s[i]); ++i, ++digits) {
            if (!nonZero && s[i] == '0')
                ++leadingFractionZeros;
            else
                nonZero = true;
        }
    }
    if (digits == 0)
        return 0.0;

    std::size_t end = i;
    long long exponent = 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < n && (s[j] == '+' || s[j] == '-')) {
            negativeExponent = s[j] == '-';
            ++j;
        }
        if (j < n && IsDigit(s[j])) {
            // The cap keeps a very long exponent from overflowing long long; it lies far beyond a
            // double's range, so whether the value overflows or underflows still comes out the
            // same.
            constexpr long long ExponentCap = 1'000'000;
            for (; j < n && IsDigit(s[j]); ++j)
                exponent = std::min(exponent * 10 + (s[j] - '0'), ExponentCap);
            if (negativeExponent)
                exponent = -exponent;
            // An "e" with no digits after it is not part of the number, so "12e" reads as 12.
            end = j;
        }
    }

    double value = 0.0;
    // Parsing starts after the sign, which is applied at the end.
    const auto [ptr, error] = std::from_chars(s.data() + mantissaStart, s.data() + end, value);
    (void)ptr;
    if (error == std::errc::result_out_of_range) {
        // A rough decimal exponent: "1e400" gives 1 + 400 > 0 and reads as infinite; "0.001e-400"
        // gives -2 - 400 and reads as 0.
        const long long magnitude =
            (significantIntegerDigits > 0 ? significantIntegerDigits : -leadingFractionZeros) + exponent;
        value = nonZero && magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

double RoundHalfToEven(double value)
{
    // A plain std::round takes halves away from zero; here 2.5 gives 2 * round(1.25) = 2, and 3.5
    // gives 2 * round(1.75) = 4.
    if (std::abs(value - std::trunc(value)) == 0.5)
        return 2.0 * std::round(value / 2.0);
    return std::round(value);
}

}  // namespace

WholeNumber ReadWholeNumber(QStringView text)
{
    const double rounded = RoundHalfToEven(LeadingDecimal(NumberCharacters(text)));
    if (rounded < std::numeric_limits<std::int16_t>::min())
        return {0, NumberRange::BelowRange};
    if (rounded > std::numeric_limits<std::int16_t>::max())
        return {0, NumberRange::AboveRange};
    return {static_cast<std::int16_t>(rounded), NumberRange::Fits};
}

}  // namespace arvenna
