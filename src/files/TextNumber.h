#pragma once

#include <QStringView>

#include <cstdint>

namespace arvenna {

// Where a number read from text lies against the signed 16-bit range.
enum class NumberRange { Fits, BelowRange, AboveRange };

struct WholeNumber {
    std::int16_t value = 0;  // meaningful only while the number fits
    NumberRange range = NumberRange::Fits;

    bool fits() const { return range == NumberRange::Fits; }
};

// The number a text typed by a person or written in a village file stands for.
// Blanks, tabs and line feeds are dropped wherever they stand; the longest
// leading decimal number of what is left is taken (sign, digits, fraction,
// exponent), and a text without one reads as 0. The value is rounded to the
// nearest whole number, a half going to the even neighbour. A value outside
// the signed 16-bit range is reported as such, never wrapped, so that the
// caller can refuse it.
WholeNumber ReadWholeNumber(QStringView text);

}  // namespace arvenna
