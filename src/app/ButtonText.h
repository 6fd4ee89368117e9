#pragma once

#include <QString>

namespace arvenna {

// Buttons read "&" as the mark of a keyboard shortcut. Names from the
// configuration file show exactly as written, so each "&" is doubled.
inline QString ButtonText(const QString& name)
{
    return QString(name).replace(u'&', QStringLiteral("&&"));
}

}  // namespace arvenna
