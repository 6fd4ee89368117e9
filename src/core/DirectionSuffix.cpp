/*
 * Builds the suffix one letter per set bit among the low four: mask 5 gives "NS".
 */
#include "DirectionSuffix.h"

namespace arvenna {

QString DirectionSuffix(unsigned mask)
{
    static constexpr char letters[] = {'N', 'W', 'S', 'E'};
    QString suffix;
    for (int bit = 0; bit < 4; ++bit) {
        if (mask & (1u << bit))
            suffix += QLatin1Char(letters[bit]);
    }
    return suffix;
}

}  // namespace arvenna
