/*
 * Turns the current picks into two lines of text and the state of the compare button. The
 * constructor only builds and wires the widgets; setContent() supplies every text, so it has to
 * run before the bar is shown and again when the picks or the language change. Clicks are passed
 * on as signals, and the bar itself changes nothing in the picks.
 */
#include "compare_bar.h"

#include "l10n/compare_texts.h"
#include "l10n/formats.h"
#include "l10n/results_texts.h"
#include "report_picks.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace corvane {

CompareBar::CompareBar(QWidget* parent)
    : ActionDock(parent), m_picks(new QLabel), m_issue(new QLabel), m_cancel(new QPushButton),
      m_compare(new QPushButton)
{
    m_picks->setFont(ThemeFonts::text(13, QFont::DemiBold));
    setTextColour(*m_picks, ThemeColors::textBright());
    m_picks->setWordWrap(true);
    m_issue->setFont(ThemeFonts::text(12));
    m_issue->setWordWrap(true);
    m_compare->setIcon(IconProvider::icon(IconGlyph::compareArrows, ThemeColors::page(),
                                          ThemeColors::textDimmed()));

    // The texts get the full width, so a long issue wraps instead of hiding under the buttons.
    auto* texts = new QWidget;
    auto* lines = new QVBoxLayout(texts);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    lines->addWidget(m_picks);
    lines->addWidget(m_issue);
    addRow(texts);
    auto* buttons = new QWidget;
    auto* line = new QHBoxLayout(buttons);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(10);
    line->addStretch(1);
    line->addWidget(m_cancel);
    line->addWidget(m_compare);
    addRow(buttons);

    connect(m_cancel, &QPushButton::clicked, this, &CompareBar::cancelAsked);
    connect(m_compare, &QPushButton::clicked, this, &CompareBar::compareAsked);
}

void CompareBar::setContent(const S& s, const ReportPicks& picks)
{
    QStringList stamps;
    // Stamps keep the order of the picks, and an archived run gets its own wording around the
    // stamp. Two runs read as "first  ·  second"; with none picked, a general comparing text
    // stands in.
    for (const PickedRun& run : picks.runs()) {
        const QString stamp = formatStamp(s, run.startTime());
        stamps.append(run.archivedRun() ? resultsArchivedPick(s, stamp) : stamp);
    }
    m_picks->setText(stamps.isEmpty() ? resultsComparing(s) : stamps.join(QStringLiteral("  ·  ")));

    const ReportPicks::Issue issue = picks.issue();
    switch (issue) {
    case ReportPicks::Issue::none:
        m_issue->setText(resultsReadyToCompare(s));
        break;
    case ReportPicks::Issue::pickMore:
        m_issue->setText(s.reportsPickMore(picks.missing()));
        break;
    // The wording depends on the number picked: two runs get the plain text, three or more the one
    // for many.
    case ReportPicks::Issue::differentTests:
        m_issue->setText(picks.runs().size() > 2 ? compareDifferentTestsOfMany(s)
                                                 : resultsDifferentTests(s));
        break;
    }
    // Warning colour is kept for picks that don't go together; merely needing more picks stays
    // muted.
    setTextColour(*m_issue, issue == ReportPicks::Issue::differentTests ? ThemeColors::warning()
                            : issue == ReportPicks::Issue::none         ? ThemeColors::success()
                                                                        : ThemeColors::textMuted());
    m_cancel->setText(resultsCancel(s));
    m_compare->setText(resultsCompare(s));
    // A disabled button in the accent colour would still look like the way on.
    const bool ready = issue == ReportPicks::Issue::none;
    m_compare->setEnabled(ready);
    // A style sheet rule that selects on a property is not evaluated again when the property
    // changes, so the style is taken off and put back. An unset property reads as false, so a new
    // bar that isn't ready skips this work.
    if (m_compare->property("accent").toBool() != ready) {
        m_compare->setProperty("accent", ready);
        m_compare->style()->unpolish(m_compare);
        m_compare->style()->polish(m_compare);
    }
}

QString CompareBar::picksText() const
{
    return m_picks->text();
}

QString CompareBar::issueText() const
{
    return m_issue->text();
}

} // namespace corvane
