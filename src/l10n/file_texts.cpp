/*
 * Explains why a named path was not opened, with one whole sentence per kind so that translations
 * can inflect each freely.
 */
#include "file_texts.h"

namespace corvane {

QString notARegularFileText(const S& s, const QString& name, FileKind kind)
{
    switch (kind) {
    case FileKind::regular:
        // Leaves the switch for the empty string below, which callers can read as nothing to
        // report.
        break;
    case FileKind::folder:
        return s.text(QT_TRANSLATE_NOOP("S", "%1 is a folder, not a file, so it was not opened."))
            .arg(name);
    case FileKind::pipe:
        return s
            .text(QT_TRANSLATE_NOOP("S", "%1 is a named pipe, not a file, so it was not opened."))
            .arg(name);
    case FileKind::device:
        return s.text(QT_TRANSLATE_NOOP("S", "%1 is a device, not a file, so it was not opened."))
            .arg(name);
    case FileKind::socket:
        return s.text(QT_TRANSLATE_NOOP("S", "%1 is a socket, not a file, so it was not opened."))
            .arg(name);
    }
    return {};
}

} // namespace corvane
