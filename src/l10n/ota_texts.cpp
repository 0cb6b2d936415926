/*
 * Turns a firmware upload failure into one sentence for the user. The kind selects the phrase and
 * also decides what `value` means: bytes per frame, seconds waited or a position in the image.
 */
#include "ota_texts.h"

namespace corvane {

QString otaFailureText(const S& s, const OtaFailure& failure)
{
    using Kind = OtaFailure::Kind;
    // There is no default branch, so a compiler that checks enum switches can point out a kind
    // added without a text.
    switch (failure.kind) {
    case Kind::emptyImage:
        return s.text(QT_TRANSLATE_NOOP("S", "The firmware file is empty."));
    case Kind::linkTooNarrow:
        // English says "bytes" for every count; the count picks the Russian form.
        return s.counted(failure.value,
                         "This link carries only %n bytes per frame, which is too little to "
                         "send firmware through. Reconnect, and on Android make sure nothing "
                         "else is holding the bench.",
                         QT_TRANSLATE_N_NOOP(
                             "S", "This link carries only %n bytes per frame, which is too little "
                                  "to send firmware through. Reconnect, and on Android make sure "
                                  "nothing else is holding the bench."));
    case Kind::stopped:
        return s.text(QT_TRANSLATE_NOOP("S", "Stopped before the image was written."));
    case Kind::commandUnanswered:
        return s.text(QT_TRANSLATE_NOOP("S", "The bench did not answer %1 within %2 s."))
            .arg(failure.command)
            .arg(failure.value);
    case Kind::commandRefused:
        return s.text(QT_TRANSLATE_NOOP("S", "The bench refused %1.")).arg(failure.command);
    // `attempts` chooses the plural form and fills %n, while `value` fills %1 afterwards. With
    // value 4096 and 3 attempts the text reads "at byte 4096 of the image, after 3 attempts".
    case Kind::chunkUnanswered:
        return s
            .counted(failure.attempts,
                     "The bench stopped answering at byte %1 of the image, after %n attempt at "
                     "that chunk.",
                     QT_TRANSLATE_N_NOOP("S", "The bench stopped answering at byte %1 of the "
                                              "image, after %n attempts at that chunk."))
            .arg(failure.value);
    case Kind::chunkRefused:
        return s.text(QT_TRANSLATE_NOOP("S", "The bench refused the chunk at %1."))
            .arg(failure.value);
    // This reason arrives as finished text and bypasses the catalogue.
    case Kind::reported:
        return failure.message;
    }
    // Reached only with a value outside the enum, which is undefined behaviour in a release build.
    Q_UNREACHABLE();
}

} // namespace corvane
