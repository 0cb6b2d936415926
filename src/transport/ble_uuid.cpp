/*
 * Brings UUID texts of differing case, punctuation and length into one form, so that sameUuid()
 * can compare them as plain strings.
 */
#include "ble_uuid.h"

namespace corvane {

namespace {

bool isHex(const QString& text)
{
    // Only lower-case letters count, so the text must be lowered first, as canonicalUuid() does.
    for (const QChar c : text) {
        const bool digit = c >= u'0' && c <= u'9';
        const bool letter = c >= u'a' && c <= u'f';
        if (!digit && !letter)
            return false;
    }
    return true;
}

QString withDashes(const QString& hex32)
{
    return hex32.left(8) + u'-' + hex32.mid(8, 4) + u'-' + hex32.mid(12, 4) + u'-' +
           hex32.mid(16, 4) + u'-' + hex32.mid(20);
}

} // namespace

QString canonicalUuid(const QString& uuid)
{
    QString text = uuid.trimmed().toLower();
    if (text.startsWith(u'{') && text.endsWith(u'}'))
        text = text.mid(1, text.size() - 2);
    if (text.startsWith(QLatin1String("0x")))
        text = text.mid(2);

    QString digits = text;
    digits.remove(u'-');
    if (!isHex(digits))
        return text;
    if (digits.size() == 4 || digits.size() == 8) {
        const QString base = QStringLiteral("00000000-0000-1000-8000-00805f9b34fb");
        // "180d" is padded to "0000180d" and followed by the base from its first dash on, giving
        // "0000180d-0000-1000-8000-00805f9b34fb".
        return digits.rightJustified(8, u'0') + base.mid(8);
    }
    // Dashes must be absent or exactly in the 8-4-4-4-12 places; 32 digits grouped otherwise are
    // not taken as a UUID.
    if (digits.size() == 32 && (text.size() == 32 || text == withDashes(digits)))
        return withDashes(digits);
    return text;
}

bool sameUuid(const QString& a, const QString& b)
{
    return canonicalUuid(a) == canonicalUuid(b);
}

} // namespace corvane
