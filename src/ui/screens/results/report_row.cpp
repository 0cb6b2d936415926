/*
 * Builds one clickable row for a stored run and paints its background. The constructor creates all
 * child widgets once, fills them from the given lines and sets them out as time, text column, then
 * chevron or pick mark. Later, setPicking() swaps those last two. The children's own visibility is
 * the record of what the row shows, so the getters and paintEvent() read it back through
 * isHidden() rather than from separate flags.
 */
#include "report_row.h"

#include "pick_mark.h"
#include "ui/controls/completed_mark.h"
#include "ui/controls/elided_label.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Labels made here let mouse events through, so that a click on the text lands on the button
// beneath. The parent owns the label.
QLabel* lineLabel(QWidget* parent, double size, QFont::Weight weight, const QColor& colour)
{
    auto* label = new QLabel(parent);
    label->setFont(ThemeFonts::text(size, weight));
    setTextColour(*label, colour);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

// Every child is created even when its line is absent, and is hidden instead. The pointers are
// therefore never null, and the getters can ask each child without a check.
ReportRow::ReportRow(const S& s, StoredRun run, const Lines& lines, QWidget* parent)
    : QAbstractButton(parent), m_run(std::move(run)),
      m_time(lineLabel(this, 13, QFont::DemiBold, ThemeColors::textMuted())),
      m_title(new ElidedLabel(this)), m_completed(new CompletedMark(s, this)),
      m_stopped(CompletedMark::stopped(lines.endBadge.value_or(QString()), this)),
      m_second(lineLabel(this, 12, QFont::Normal, ThemeColors::textMuted())),
      m_third(lineLabel(this, 12, QFont::Normal, ThemeColors::textMuted())),
      m_chevron(new QLabel(this)), m_pick(new PickMark(this))
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    m_time->setText(lines.time);
    m_time->setFont(ThemeFonts::mono(12.5));
    m_time->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_title->setFont(ThemeFonts::text(13.5, QFont::DemiBold));
    setTextColour(*m_title, ThemeColors::textBright());
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_title->setText(lines.title);
    m_completed->setVisible(lines.completed);
    m_completed->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_stopped->setVisible(lines.endBadge.has_value());
    m_stopped->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_second->setText(lines.second.value_or(QString()));
    m_second->setVisible(lines.second.has_value());
    m_second->setWordWrap(true);
    m_third->setText(lines.third);
    m_third->setWordWrap(true);
    // A wrapped label asks for room for a good many words; a narrow window wraps it sooner.
    for (QLabel* wrapped : {m_second, m_third})
        wrapped->setMinimumWidth(60);
    m_chevron->setPixmap(IconProvider::pixmap(IconGlyph::chevronRight, 20,
                                              ThemeColors::textDimmed(), devicePixelRatioF()));
    m_chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pick->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pick->hide();

    auto* titleLine = new QHBoxLayout;
    titleLine->setSpacing(8);
    // The title takes the room it needs and no more, so the mark stays beside it; short of
    // room, the title gives way first.
    m_title->setMaximumWidth(m_title->fontMetrics().horizontalAdvance(lines.title) + 1);
    // Stretch 1000 against the closing stretch of 1 gives the title nearly all the spare width
    // until it reaches its maximum. What is left then goes to the end of the line, behind the
    // marks.
    titleLine->addWidget(m_title, 1000);
    titleLine->addWidget(m_completed, 0, Qt::AlignTop);
    titleLine->addWidget(m_stopped, 0, Qt::AlignTop);
    titleLine->addStretch(1);
    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    text->addLayout(titleLine);
    text->addWidget(m_second);
    text->addWidget(m_third);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(12);
    row->addWidget(m_time, 0, Qt::AlignTop);
    row->addLayout(text, 1);
    row->addWidget(m_chevron, 0, Qt::AlignVCenter);
    row->addWidget(m_pick, 0, Qt::AlignVCenter);
}

// The chevron and the pick mark take turns, so exactly one of them shows. Outside picking the
// position is dropped, whatever the caller passed, so no old letter stays in the mark.
void ReportRow::setPicking(bool picking, std::optional<int> position)
{
    m_chevron->setVisible(!picking);
    m_pick->setVisible(picking);
    m_pick->setPosition(picking ? position : std::nullopt);
    update();
}

// isHidden() reports what was set on the label itself. isVisible() would also be false while the
// row's window is not on screen, and the second line would then be missing from the answer.
QStringList ReportRow::lines() const
{
    QStringList texts{m_time->text(), m_title->text()};
    if (!m_second->isHidden())
        texts.append(m_second->text());
    texts.append(m_third->text());
    return texts;
}

bool ReportRow::completedShown() const
{
    return !m_completed->isHidden();
}

std::optional<QString> ReportRow::endBadge() const
{
    return m_stopped->isHidden() ? std::nullopt : std::optional(m_stopped->text());
}

bool ReportRow::chevronShown() const
{
    return !m_chevron->isHidden();
}

QString ReportRow::pickText() const
{
    return m_pick->isHidden() ? QString() : m_pick->text();
}

// At rest nothing is painted and the parent's background shows through. Hover, press, focus or a
// pick each bring the rounded background.
void ReportRow::paintEvent(QPaintEvent*)
{
    // A mark that shows but has no text belongs to a run not picked yet, so both conditions are
    // needed.
    const bool picked = !m_pick->isHidden() && !m_pick->text().isEmpty();
    if (!underMouse() && !isDown() && !hasFocus() && !picked)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor tint = picked ? ThemeColors::wash(ThemeColors::accent())
                               : ThemeColors::withAlpha(ThemeColors::textMuted(), 0.08);
    // Focused, the row takes the accent's 2 px ring, as every control does.
    painter.setPen(hasFocus() ? QPen(ThemeColors::accentText(), 2.0) : QPen(Qt::NoPen));
    painter.setBrush(tint);
    // The pen is centred on the outline, so one pixel of inset keeps the 2 px ring inside the
    // widget. In a row of 100 by 50 the outline runs from 1 to 99 and from 1 to 49, and the ring
    // covers 0 to 2 at the left edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
}

} // namespace corvane
