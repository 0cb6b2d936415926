/*
 * Paints a rounded label whose width follows its text. The text comes from the catalogue, so
 * setCatalogue() has to run before there is anything to read in it.
 */
#include "active_pill.h"

#include "l10n/profiles_screen_texts.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"

#include <QPainter>
#include <QPainterPath>

namespace corvane {

namespace {

constexpr int pillHeight = 20;
constexpr int sidePadding = 8;

} // namespace

ActivePill::ActivePill(QWidget* parent) : QWidget(parent)
{
    setFont(ThemeFonts::text(10.5, QFont::Bold));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ActivePill::setCatalogue(const S& s)
{
    m_text = profilesText(s, ProfilesText::active);
    setAccessibleName(m_text);
    // The size policy is fixed, so the layout must be told to ask for the new hint when the text
    // changes.
    updateGeometry();
    update();
}

// A text 40 px wide gives 8 + 40 + 8 = 56 by 20 px.
QSize ActivePill::sizeHint() const
{
    return {sidePadding * 2 + fontMetrics().horizontalAdvance(m_text), pillHeight};
}

void ActivePill::paintEvent(QPaintEvent*)
{
    const QColor colour = ThemeColors::success();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the 1 px outline on whole pixels and keeps it inside the
    // widget.
    const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    painter.fillPath(path, ThemeColors::wash(colour));
    painter.setPen(QPen(ThemeColors::washBorder(colour), 1.0));
    painter.drawPath(path);
    painter.setPen(colour);
    painter.drawText(rect(), Qt::AlignCenter, m_text);
}

} // namespace corvane
