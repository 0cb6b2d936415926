/*
 * Lists the runs, each with its caption and colour, and offers the choice of baseline. Choosing
 * emits the run's place and changes nothing in the list; the new order shows when `setRuns` is
 * called again.
 */
#include "run_set_card.h"

#include "l10n/compare_texts.h"
#include "run_set.h"
#include "run_side.h"
#include "ui/theme/run_colours.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace corvane {

RunSetCard::RunSetCard(QWidget* parent) : SectionCard(parent), m_baseline(new QComboBox)
{
    m_baseline->setFocusPolicy(Qt::StrongFocus);
    setTrailing(m_baseline);
    body()->setSpacing(8);
    // `activated` answers the user's choice and not changes made in code. Entry 0 is the present
    // baseline, so choosing it asks for nothing.
    connect(m_baseline, &QComboBox::activated, this, [this](int at) {
        if (at > 0)
            emit baselineChosen(at);
    });
}

void RunSetCard::setRuns(const S& s, const RunSet& runs)
{
    setTitle(compareRunsTitle(s, int(runs.size())));
    setSubtitle(compareChooseBaseline(s));
    m_baseline->setToolTip(compareChooseBaseline(s));
    m_baseline->setAccessibleName(compareChooseBaseline(s));
    {
        const QSignalBlocker quiet(m_baseline);
        m_baseline->clear();
        for (size_t i = 0; i < runs.size(); ++i)
            m_baseline->addItem(runs.labelOf(s, i));
        m_baseline->setCurrentIndex(0);
    }
    // Sides are created when first needed and refilled on later calls.
    while (m_sides.size() < runs.size()) {
        m_sides.push_back(new RunSide(this));
        body()->addWidget(m_sides.back());
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        // Captions count from one, so index 1 is captioned as run 2. The colour goes by the pick
        // index and stays with a run that moves.
        const QString caption = i == 0 ? compareBaseline(s) : compareRunCaption(s, int(i) + 1);
        m_sides[i]->setRun(s, caption, RunColours::of(runs.pickIndex(i)), runs.run(i),
                           runs.headline(i));
    }
}

} // namespace corvane
