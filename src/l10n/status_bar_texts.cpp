/*
 * Supplies the status bar's wording, one free function to a text. Each literal goes to s.text()
 * inside a QT_TRANSLATE_NOOP macro, which marks it for lupdate under the context "S". The NOOP3
 * form adds a note that translators see and that also tells equal source texts apart.
 */
#include "status_bar_texts.h"

namespace corvane {

QString motorArmedDot(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Motor armed", "status dot"));
}

QString benchConnectedDot(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Bench connected", "status dot"));
}

QString notConnectedDot(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Not connected", "status dot"));
}

QString benchCaption(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Bench", "status bar caption"));
}

QString profileCaption(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Profile", "status bar caption"));
}

QString programCaption(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Program", "status bar caption"));
}

QString testCaption(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Test", "status bar caption: the test's name"));
}

QString noBenchValue(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "No bench", "status bar: nothing connected"));
}

// The same words as a report without a profile.
QString noProfileValue(const S& s)
{
    // Without a disambiguation note, this text shares its catalogue entry with a plain "No
    // profile" elsewhere in the same context, so the two stay worded alike.
    return s.text(QT_TRANSLATE_NOOP("S", "No profile"));
}

QString unnamedTestValue(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "Unnamed", "status bar: a test with no name"));
}

QString virtualBenchTag(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP3("S", "virtual", "status bar: the bench is the simulated one"));
}

QString virtualBenchExplanation(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "The virtual bench: a simulated motor on this computer. "
                                         "Its figures are not a real motor's."));
}

QString disconnectFrom(const S& s, const QString& bench)
{
    // The name goes in after the lookup, so a translation can place %1 where its grammar wants it;
    // a bench called "Rig 2" gives "Disconnect from Rig 2" in the source wording.
    return s.text(QT_TRANSLATE_NOOP3("S", "Disconnect from %1", "%1: the bench's name")).arg(bench);
}

QString disconnectingText(const S& s)
{
    return s.text(QT_TRANSLATE_NOOP("S", "Disconnecting…"));
}

} // namespace corvane
