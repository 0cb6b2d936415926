/*
 * Maps each language to its stored code; a new enum value needs a case here, because reaching
 * Q_UNREACHABLE is undefined behaviour.
 */
#include "language.h"

namespace corvane {

QString languageCode(Language language)
{
    switch (language) {
    case Language::english:
        return QStringLiteral("en");
    case Language::russian:
        return QStringLiteral("ru");
    }
    Q_UNREACHABLE();
}

} // namespace corvane
