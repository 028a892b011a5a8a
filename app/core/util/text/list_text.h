#pragma once

#include <QString>
#include <QStringList>

namespace tavrinex {

// A list as the diagnostic log shows it: "[a, b]", "[]" when empty.
inline QString listText(const QStringList& list)
{
    return u'[' + list.join(QStringLiteral(", ")) + u']';
}

}  // namespace tavrinex
