/*
 * Gives the shared controls their wording: each function passes an English source literal to
 * s.text, and the macros mark that literal for Qt's translation extractor without translating it
 * themselves.
 */
#include "control_texts.h"

namespace corvane {

QString dismissText(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Dismiss", "close a notice or a dock line"));
}

QString completedMarkText(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Completed", "a program that ran to its end"));
}

QString completedMarkTooltip(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "The program ran to the end of its schedule"));
}

QString deltaUnchangedText(const S& s)
{
    return s.text(
        QT_TRANSLATE_NOOP3("S", "unchanged", "a figure that did not move between two runs"));
}

} // namespace corvane
