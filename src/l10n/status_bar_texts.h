#pragma once

#include "s.h"

#include <QString>

namespace corvane {

// The strip at the top of the window: where the bench stands, what is chosen, and leaving it.

// The status dot's tooltip.
QString motorArmedDot(const S& s);
QString benchConnectedDot(const S& s);
QString notConnectedDot(const S& s);

// The items' captions.
QString benchCaption(const S& s);
QString profileCaption(const S& s);
QString programCaption(const S& s);
QString testCaption(const S& s);

// The items' values when there is nothing to name.
QString noBenchValue(const S& s);
QString noProfileValue(const S& s);
QString unnamedTestValue(const S& s);

// The bench item's mark while the session runs on the virtual bench, and its tooltip.
QString virtualBenchTag(const S& s);
QString virtualBenchExplanation(const S& s);

// The disconnect button's tooltip, before and while it works.
QString disconnectFrom(const S& s, const QString& bench);
QString disconnectingText(const S& s);

} // namespace corvane
