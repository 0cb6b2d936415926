/*
 * Fetches the product name through the catalogue, with a note for translators.
 */
#include "window_texts.h"

namespace corvane {

QString productName(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Corvane", "product name"));
}

} // namespace corvane
