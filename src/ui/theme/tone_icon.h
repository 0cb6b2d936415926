#pragma once

#include "icon_glyph.h"
#include "note_tone.h"

#include <QtGlobal>

namespace corvane {

// The icon that stands for a tone: an "i" in a circle, a check in a circle, a warning
// triangle, an error circle.
inline IconGlyph toneIcon(NoteTone tone)
{
    switch (tone) {
    case NoteTone::info:
        return IconGlyph::info;
    case NoteTone::success:
        return IconGlyph::checkCircle;
    case NoteTone::warning:
        return IconGlyph::warning;
    case NoteTone::danger:
        return IconGlyph::error;
    }
    Q_UNREACHABLE();
}

} // namespace corvane
