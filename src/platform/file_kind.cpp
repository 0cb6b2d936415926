/*
 * Maps each file kind to fixed English wording that does not pass through the translation
 * catalogue.
 */
#include "file_kind.h"

namespace corvane {

QString fileKindName(FileKind kind)
{
    switch (kind) {
    case FileKind::regular:
        return QStringLiteral("regular file");
    case FileKind::folder:
        return QStringLiteral("folder");
    case FileKind::pipe:
        return QStringLiteral("named pipe");
    case FileKind::device:
        return QStringLiteral("device");
    case FileKind::socket:
        return QStringLiteral("socket");
    }
    // Reached only by a value outside the enumerators, which gets a null string.
    return {};
}

} // namespace corvane
