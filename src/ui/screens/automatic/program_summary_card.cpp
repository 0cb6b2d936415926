/*
 * Lays out the icon, name, plan and change button once, and leaves the contents to setProgram(),
 * which must be called before the card shows anything useful. The card keeps no copy of the
 * program: name() and plan() read back the labels. The change button's click is only passed on as
 * a signal, and the owner decides where it leads.
 */
#include "program_summary_card.h"

#include "l10n/program_screen_texts.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/mode_glyph.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

constexpr int glyphSize = 28;

} // namespace

ProgramSummaryCard::ProgramSummaryCard(QWidget* parent)
    : SectionCard(parent), m_icon(new QLabel), m_name(new QLabel), m_plan(new QLabel),
      m_change(new QPushButton)
{
    // The 28 pixel glyph sits centred in a 40 pixel square, 6 pixels of ground on each side.
    m_icon->setFixedSize(glyphSize + 12, glyphSize + 12);
    m_icon->setAlignment(Qt::AlignCenter);
    // A label does not paint its palette's background by itself; without this the wash would not
    // show.
    m_icon->setAutoFillBackground(true);
    setGroundColour(*m_icon, ThemeColors::wash(ThemeColors::accent()));
    m_name->setFont(ThemeFonts::text(15, QFont::DemiBold));
    // The name can be free text, so it is shown as typed; with automatic format detection,
    // something like <b> in it could be taken for markup.
    m_name->setTextFormat(Qt::PlainText);
    m_name->setWordWrap(true);
    setTextColour(*m_name, ThemeColors::textBright());
    m_plan->setFont(ThemeFonts::text(12.5));
    m_plan->setTextFormat(Qt::PlainText);
    m_plan->setWordWrap(true);
    setTextColour(*m_plan, ThemeColors::textMuted());
    m_change->setIcon(IconProvider::icon(IconGlyph::tune, ThemeColors::accent()));
    m_change->setCursor(Qt::PointingHandCursor);

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    texts->addWidget(m_name);
    texts->addWidget(m_plan);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    // Kept at the top, so the icon stays by the first line when a long name or plan wraps.
    row->addWidget(m_icon, 0, Qt::AlignTop);
    row->addLayout(texts, 1);
    row->addWidget(m_change, 0, Qt::AlignVCenter);
    body()->addLayout(row);

    connect(m_change, &QPushButton::clicked, this, &ProgramSummaryCard::changeRequested);
}

void ProgramSummaryCard::setProgram(const S& s, AnalyzeMode mode, const QString& name,
                                    const QString& plan)
{
    setTitle(runSummaryTitle(s));
    // The pixel ratio is read at each call, so the icon is made for the display scale in force at
    // that time.
    m_icon->setPixmap(IconProvider::pixmap(modeGlyph(mode), glyphSize, ThemeColors::accent(),
                                           devicePixelRatioF()));
    m_name->setText(name);
    m_plan->setText(plan);
    m_change->setText(runChange(s));
    m_change->setToolTip(runChangeTooltip(s));
}

// Once hidden, the button takes no room in the row and the texts get its width.
void ProgramSummaryCard::setChangeShown(bool shown)
{
    m_change->setVisible(shown);
}

QString ProgramSummaryCard::name() const
{
    return m_name->text();
}

QString ProgramSummaryCard::plan() const
{
    return m_plan->text();
}

} // namespace corvane
