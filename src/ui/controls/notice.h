#pragma once

#include "ui/theme/note_tone.h"

#include <QString>

namespace corvane {

// One transient message over a page.
struct Notice {
    int id = 0;
    QString message;
    NoteTone tone = NoteTone::info;
    // Set when it goes; the notice stays listed for its exit animation.
    bool dismissed = false;
};

} // namespace corvane
