#pragma once

#include "domain/display_units.h"
#include "ui/shell/app_tab.h"
#include "ui/theme/icon_glyph.h"
#include "ui/theme/note_tone.h"

#include <optional>

#include <QString>

namespace corvane {

class AppState;
class S;

// What the run tab's status line says: a note when there is one, first of the bench's limit
// cut, its refusal and the screen's own message; otherwise where the program stands. Limit
// warnings are left to the readings, not said here.
struct ProgramDockStatus {
    // Which note the dismiss control clears; none for a stage line.
    enum class Dismiss { none, limitCut, refusal, message };

    IconGlyph glyph = IconGlyph::info;
    NoteTone tone = NoteTone::info;
    QString text;
    // Where the line's link goes, for a blocker.
    std::optional<AppTab> link;
    QString linkText;
    Dismiss dismiss = Dismiss::none;

    // A limit's figures in `units`.
    static ProgramDockStatus of(const S& s, const DisplayUnits& units, const AppState& state,
                                const QString& message, NoteTone messageTone);
};

// The name a run goes by: the test's name, or the program's title when the test has none.
QString programRunName(const S& s, const AppState& state);

} // namespace corvane
