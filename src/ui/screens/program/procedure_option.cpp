/*
 * Draws a checkable button by hand: a rounded box, a glyph, an elided title and, unless compact, a
 * wrapped summary. The layout asks heightForWidth for the room the summary needs, and paintEvent
 * later works back from the height it was given to a number of lines. Measuring and painting share
 * one font and one text width, so the text breaks at the same places in both.
 */
#include "procedure_option.h"

#include "ui/controls/focus_ring.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/mode_glyph.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace corvane {

namespace {

constexpr int padding = 10;
constexpr int glyphSize = 20;
constexpr int checkSize = 16;
constexpr double radius = 8;
constexpr int summaryGap = 8;

// Used for measuring and for painting; if the two differed, the height asked for would no longer
// fit the lines drawn.
QFont summaryFont()
{
    return ThemeFonts::text(12);
}

// The text laid out into at most `lines` lines of `width`, the last cut with an ellipsis when
// the text runs on.
void drawLines(QPainter& painter, const QString& text, const QFont& font, const QPointF& origin,
               double width, int lines)
{
    const QFontMetricsF metrics(font);
    QTextLayout layout(text, font);
    layout.beginLayout();
    double y = origin.y();
    for (int index = 0; index < lines; ++index) {
        QTextLine line = layout.createLine();
        // The layout has no text left, so a short summary stops before its allowance of lines.
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        const bool last = index == lines - 1;
        const QString shown = text.mid(line.textStart(), line.textLength()).trimmed();
        // Text remains beyond the last permitted line. The elision gets everything from this
        // line's start, not just the line, since the line alone fits the width and would show no
        // ellipsis.
        if (last && line.textStart() + line.textLength() < text.size()) {
            const QString rest = text.mid(line.textStart()).simplified();
            painter.drawText(QPointF(origin.x(), y + metrics.ascent()),
                             metrics.elidedText(rest, Qt::ElideRight, width));
        } else {
            painter.drawText(QPointF(origin.x(), y + metrics.ascent()), shown);
        }
        y += metrics.lineSpacing();
    }
    layout.endLayout();
}

} // namespace

ProcedureOption::ProcedureOption(AnalyzeMode mode, QWidget* parent)
    : QAbstractButton(parent), m_mode(mode)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    // Without this flag in the policy, layouts would not consult heightForWidth.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ProcedureOption::setTexts(const QString& title, const QString& summary)
{
    setText(title);
    m_summary = summary;
    setToolTip(summary);
    // A new summary can wrap to another number of lines, so the layout has to ask for the height
    // again; update alone would just repaint.
    updateGeometry();
    update();
}

void ProcedureOption::setCompact(bool compact)
{
    if (compact == m_compact)
        return;
    m_compact = compact;
    updateGeometry();
    update();
}

QSize ProcedureOption::sizeHint() const
{
    return {m_compact ? 150 : 240, m_compact ? compactHeight : fullHeight};
}

QSize ProcedureOption::minimumSizeHint() const
{
    return {40, m_compact ? compactHeight : fullHeight};
}

int ProcedureOption::summaryLines(int width) const
{
    QTextLayout layout(m_summary, summaryFont());
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width has to be set before the next createLine, because it decides where the
        // following line starts.
        line.setLineWidth(width - 2 * padding);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

int ProcedureOption::heightForWidth(int width) const
{
    if (m_compact)
        return compactHeight;
    // The full height holds two lines; each further line adds its spacing.
    const double spacing = QFontMetricsF(summaryFont()).lineSpacing();
    // With a line spacing of 15.2, three lines give 84 + ceil(15.2) = 100, while one or two stay
    // at 84.
    return fullHeight + int(std::ceil(std::max(0, summaryLines(width) - 2) * spacing));
}

void ProcedureOption::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void ProcedureOption::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void ProcedureOption::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = ThemeColors::accent();
    const bool selected = isChecked();
    // The half pixel inset puts a 1 px outline on whole pixels and keeps it inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor ground = ThemeColors::choiceGround(selected, m_hovered);
    painter.setPen(QPen(selected     ? accent
                        : hasFocus() ? ThemeColors::washBorder(accent)
                                     : ThemeColors::border(),
                        selected ? 1.5 : 1));
    painter.setBrush(ground);
    painter.drawRoundedRect(box, radius, radius);
    if (hasFocus())
        paintFocusRing(painter, box, radius);

    const QColor iconColour = selected ? accent : ThemeColors::textMuted();
    // In a compact option 44 px high the glyph starts at (44 - 20) / 2 = 12, which centres it.
    const double top = m_compact ? (height() - glyphSize) / 2.0 : padding;
    IconProvider::paint(painter, QRectF(padding, top, glyphSize, glyphSize), modeGlyph(m_mode),
                        iconColour);
    const double textLeft = padding + glyphSize + 8;
    // The title gives way to the check mark: at a width of 240 it ends at 230, or at 208 when
    // selected.
    const double right = width() - padding - (selected ? checkSize + 6 : 0);
    if (selected) {
        IconProvider::paint(painter,
                            QRectF(width() - padding - checkSize, top + 2, checkSize, checkSize),
                            IconGlyph::checkCircle, accent);
    }

    const QFont titleFont = ThemeFonts::text(13.5, QFont::DemiBold);
    const QFontMetricsF titleMetrics(titleFont);
    painter.setFont(titleFont);
    painter.setPen(ThemeColors::textBright());
    // Centres the title's line on the glyph: drawText takes a baseline, hence the ascent added to
    // the top of the line.
    const double titleBaseline =
        top + (glyphSize - titleMetrics.height()) / 2 + titleMetrics.ascent();
    painter.drawText(QPointF(textLeft, titleBaseline),
                     titleMetrics.elidedText(text(), Qt::ElideRight, right - textLeft));
    if (m_compact)
        return;

    const QFont font = summaryFont();
    const double spacing = QFontMetricsF(font).lineSpacing();
    // As many lines as the height holds, two in the full height; a layout that gave less
    // room than asked still ends the text with an ellipsis rather than over the border.
    const int lines = 2 + std::max(0, int((height() - fullHeight) / spacing + 1e-6));
    painter.setFont(font);
    painter.setPen(ThemeColors::textMuted());
    drawLines(painter, m_summary, font, QPointF(padding, top + glyphSize + summaryGap),
              width() - 2 * padding, lines);
}

} // namespace corvane
