#pragma once

#include "s.h"

#include <QString>

namespace corvane {

// The product's name as the compact header shows it; the same in every language.
QString productName(const S& s);

// A tab whose screen this build does not have yet: what will be there.
QString unbuiltScreenTitle(const S& s);
QString unbuiltConnectionScreen(const S& s);
QString unbuiltProfilesScreen(const S& s);
QString unbuiltManualScreen(const S& s);
QString unbuiltProgramScreen(const S& s);
QString unbuiltRunScreen(const S& s);
QString unbuiltReportsScreen(const S& s);
QString unbuiltSettingsScreen(const S& s);

} // namespace corvane
