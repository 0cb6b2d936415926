/*
 * Draws one diagnostics line: a round mark painted by hand beside an ordinary label. Three helpers
 * map the state to the mark's colour, its glyph and the label's colour. The state is fixed at
 * construction, so showing another one means building a new flag.
 */
#include "diagnostic_flag.h"

#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace corvane {

namespace {

// The switch has no default, so a compiler that checks enum switches can point out a state added
// later. Until it gets its own case, such a state would be drawn like notReached.
QColor markColour(FlagState state)
{
    switch (state) {
    case FlagState::ok:
        return ThemeColors::success();
    case FlagState::fault:
        return ThemeColors::danger();
    case FlagState::caution:
        return ThemeColors::warning();
    case FlagState::notReached:
        break;
    }
    return ThemeColors::textDimmed();
}

IconGlyph markGlyph(FlagState state)
{
    switch (state) {
    case FlagState::ok:
        return IconGlyph::check;
    case FlagState::fault:
    case FlagState::caution:
        return IconGlyph::priorityHigh;
    case FlagState::notReached:
        break;
    }
    return IconGlyph::remove;
}

// Items that need attention get the brightest label, so they stand out from the muted ones that
// are fine.
QColor labelColour(FlagState state)
{
    switch (state) {
    case FlagState::ok:
        return ThemeColors::textMuted();
    case FlagState::notReached:
        return ThemeColors::textDimmed();
    case FlagState::fault:
    case FlagState::caution:
        break;
    }
    return ThemeColors::textBright();
}

} // namespace

DiagnosticFlag::DiagnosticFlag(FlagState state, const QString& label, QWidget* parent)
    : QWidget(parent), m_state(state), m_label(new QLabel(label, this))
{
    m_label->setFont(ThemeFonts::text(13));
    m_label->setWordWrap(true);
    setTextColour(*m_label, labelColour(state));

    auto* row = new QHBoxLayout(this);
    // The left margin reserves room for the painted mark, which the layout knows nothing about: 18
    // px of mark and a 10 px gap put the label at 28.
    row->setContentsMargins(markSize + 10, 3, 0, 3);
    row->addWidget(m_label, 1);
}

QString DiagnosticFlag::label() const
{
    return m_label->text();
}

void DiagnosticFlag::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = markColour(m_state);
    // Centred on the full height, so the mark stays in the middle when the label wraps. At a
    // height of 24 it starts at y = 3.
    const QRectF mark(0, (height() - markSize) / 2.0, markSize, markSize);
    painter.setPen(ThemeColors::washBorder(colour));
    painter.setBrush(ThemeColors::wash(colour));
    painter.drawEllipse(mark.adjusted(0.5, 0.5, -0.5, -0.5));
    // The inset of 3 on each side leaves a 12 px glyph inside the 18 px circle.
    IconProvider::paint(painter, mark.adjusted(3, 3, -3, -3), markGlyph(m_state), colour);
}

} // namespace corvane
