/*
 * Gives the English wording of a refused value, switching on kind alone; min and max are read only
 * for outOfRange and inserted as the text they already are.
 */
#include "param_error.h"

namespace corvane {

QString ParamError::english() const
{
    switch (kind) {
    case Kind::required:
        return QStringLiteral("Required");
    case Kind::notANumber:
        return QStringLiteral("Not a number");
    case Kind::wholeNumbersOnly:
        return QStringLiteral("Whole numbers only");
    case Kind::outOfRange:
        return QStringLiteral("Allowed %1 – %2").arg(min, max);
    }
    // The switch has no default, so a new Kind must get its own case; reaching this point is
    // undefined behaviour.
    Q_UNREACHABLE();
}

} // namespace corvane
