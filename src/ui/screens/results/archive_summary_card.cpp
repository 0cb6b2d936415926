/*
 * Lays out label and value pairs in a grid, with a remark and a delete button below. The
 * constructor creates the labels without text and setContent writes into them, so an update
 * changes texts and builds no widgets. The button deletes nothing here: its click is passed on as
 * deleteAllAsked.
 */
#include "archive_summary_card.h"

#include "l10n/formats.h"
#include "l10n/results_texts.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

ArchiveSummaryCard::ArchiveSummaryCard(QWidget* parent)
    : SectionCard(parent), m_facts(new QGridLayout), m_kept(new QLabel(this)),
      m_deleteAll(new QPushButton(this))
{
    m_facts->setContentsMargins(0, 0, 0, 0);
    m_facts->setHorizontalSpacing(12);
    m_facts->setVerticalSpacing(8);
    // The label column takes the spare width, which pushes the values to the right edge.
    m_facts->setColumnStretch(0, 1);
    // Four rows for the four lines setContent writes by index. A line added there needs a row
    // here, or m_lines is read past its end.
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(this);
        label->setFont(ThemeFonts::text(12.5));
        setTextColour(*label, ThemeColors::textMuted());
        auto* value = new QLabel(this);
        value->setFont(ThemeFonts::text(12.5, QFont::DemiBold));
        setTextColour(*value, ThemeColors::textBright());
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setWordWrap(true);
        m_facts->addWidget(label, i, 0);
        m_facts->addWidget(value, i, 1);
        m_lines.append(qMakePair(label, value));
    }
    m_kept->setFont(ThemeFonts::text(12));
    setTextColour(*m_kept, ThemeColors::textMuted());
    m_kept->setWordWrap(true);
    m_deleteAll->setProperty("tone", QStringLiteral("danger"));
    m_deleteAll->setIcon(IconProvider::icon(IconGlyph::delete_, ThemeColors::danger()));

    body()->setSpacing(12);
    body()->addLayout(m_facts);
    body()->addWidget(m_kept);
    body()->addWidget(m_deleteAll);
    connect(m_deleteAll, &QPushButton::clicked, this, &ArchiveSummaryCard::deleteAllAsked);
}

void ArchiveSummaryCard::setContent(const S& s, const Content& content)
{
    setTitle(resultsLogTitle(s));
    // A single device is shown by name, otherwise their number: one entry gives that entry, three
    // give "3" and an empty list gives "0".
    const QString devices = content.devices.size() == 1 ? content.devices.front()
                                                        : QString::number(content.devices.size());
    // The order here is the order of the rows. A date that is not valid leaves its value blank
    // while its label stays.
    const QList<QPair<QString, QString>> lines{
        {s.reportsLogReports(content.reports), s.reportsLogTests(content.tests)},
        {resultsDevicesMeasured(s), devices},
        {resultsNewest(s), content.newest.isValid() ? formatStamp(s, content.newest) : QString()},
        {resultsOldest(s), content.oldest.isValid() ? formatStamp(s, content.oldest) : QString()},
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        m_lines[i].first->setText(lines[i].first);
        m_lines[i].second->setText(lines[i].second);
    }
    m_kept->setText(resultsKeptHere(s));
    m_deleteAll->setText(resultsDeleteAll(s));
}

// Reads the labels back, so it returns what is on display; before the first setContent the texts
// are all empty.
QList<QPair<QString, QString>> ArchiveSummaryCard::facts() const
{
    QList<QPair<QString, QString>> texts;
    for (const auto& [label, value] : m_lines)
        texts.append({label->text(), value->text()});
    return texts;
}

} // namespace corvane
