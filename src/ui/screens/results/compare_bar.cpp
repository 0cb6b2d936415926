#include "compare_bar.h"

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
    m_compare->setProperty("accent", true);
    m_compare->setIcon(IconProvider::icon(IconGlyph::compareArrows, ThemeColors::page(),
                                          ThemeColors::textDimmed()));

    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(10);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(m_picks);
    texts->addWidget(m_issue);
    line->addLayout(texts, 1);
    line->addWidget(m_cancel, 0, Qt::AlignVCenter);
    line->addWidget(m_compare, 0, Qt::AlignVCenter);
    addRow(row);

    connect(m_cancel, &QPushButton::clicked, this, &CompareBar::cancelAsked);
    connect(m_compare, &QPushButton::clicked, this, &CompareBar::compareAsked);
}

void CompareBar::setContent(const S& s, const ReportPicks& picks)
{
    QStringList stamps;
    for (const StoredRun& run : picks.runs())
        stamps.append(formatStamp(s, run->startTime()));
    m_picks->setText(stamps.isEmpty() ? resultsComparing(s) : stamps.join(QStringLiteral("  ·  ")));

    const ReportPicks::Issue issue = picks.issue();
    switch (issue) {
    case ReportPicks::Issue::none:
        m_issue->setText(resultsReadyToCompare(s));
        break;
    case ReportPicks::Issue::pickMore:
        m_issue->setText(s.reportsPickMore(picks.missing()));
        break;
    case ReportPicks::Issue::differentTests:
        m_issue->setText(resultsDifferentTests(s));
        break;
    }
    setTextColour(*m_issue, issue == ReportPicks::Issue::differentTests ? ThemeColors::warning()
                            : issue == ReportPicks::Issue::none         ? ThemeColors::success()
                                                                        : ThemeColors::textMuted());
    m_cancel->setText(resultsCancel(s));
    m_compare->setText(resultsCompare(s));
    m_compare->setEnabled(issue == ReportPicks::Issue::none);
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
