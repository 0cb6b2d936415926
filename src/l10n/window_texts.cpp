/*
 * Supplies the product name and the placeholder texts for tabs that have no screen: one title
 * shared by them and a separate description for each of the seven screens.
 */
#include "window_texts.h"

namespace corvane {

QString productName(const S& s)
{
    // Goes through the same lookup as the other texts, with a note telling translators that this
    // is a name.
    return s.text(QT_TRANSLATE_NOOP3("S", "Corvane", "product name"));
}

QString unbuiltScreenTitle(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Not in this build yet"));
}

QString unbuiltConnectionScreen(const S& s)
{
    // The compiler joins the adjacent literals into one source text, so the space that ends the
    // first piece is part of it. Rewording either piece changes the text that translation
    // catalogues are keyed by.
    return s.text(QT_TRANSLATE_NOOP("S", "Here you will find the benches around, connect to one, "
                                         "and see its link, self-test and firmware."));
}

QString unbuiltProfilesScreen(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Here you will edit the motor profiles stored on the "
                                         "bench and choose the active one."));
}

QString unbuiltManualScreen(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Here you will arm the motor, drive the throttle by hand "
                                         "and watch the readings live."));
}

QString unbuiltProgramScreen(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Here you will choose a test program and set its "
                                         "parameters."));
}

QString unbuiltRunScreen(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Here you will start, pause and stop a program and "
                                         "follow it on its chart."));
}

QString unbuiltReportsScreen(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Here you will browse the stored reports, open one, "
                                         "compare runs and export PDF and CSV."));
}

QString unbuiltSettingsScreen(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Here you will choose the language and how reports are "
                                         "named."));
}

} // namespace corvane
