/*
 * Fills the card that introduces a compared pair: title and verdict, one side per run, then up to
 * three notes. The widgets are created once in the constructor, and setPair() rewrites them all,
 * so it serves a swap, a language change and a unit change alike. Counts and flags come from the
 * facts and the runs themselves from the pair, so both must describe the same arrangement. The
 * swap button's click is passed on as a signal and changes nothing here.
 */
#include "pair_card.h"

#include "l10n/compare_texts.h"
#include "l10n/program_texts.h"
#include "l10n/run_texts.h"
#include "run_side.h"
#include "ui/controls/action_note.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"

#include <QStringList>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// A bench that gave no name reads as a dash.
QString benchName(const AnalysisRun& run)
{
    // A missing name and an empty one are treated alike.
    const std::optional<QString>& bench = run.bench();
    return bench && !bench->isEmpty() ? *bench : QStringLiteral("—");
}

// "Step 5 % → 10 %"
QString changedSetting(const S& s, AnalyzeMode mode, const SettingDelta& setting)
{
    return settingLabel(s, setting.key, setting.label) + QLatin1Char(' ') +
           compareSettingValue(s, mode, setting.key, setting.valueA) + QStringLiteral(" → ") +
           compareSettingValue(s, mode, setting.key, setting.valueB);
}

QString verdict(const S& s, const ComparisonFacts& facts)
{
    // Also the answer when there are no figures, or when all of them have a verdict that is
    // neither better nor worse.
    if (facts.better == 0 && facts.worse == 0)
        return compareNothingMoved(s);
    return compareBetterWorse(s, facts.better, facts.worse);
}

} // namespace

PairCard::PairCard(QWidget* parent)
    : SectionCard(parent), m_swap(new QToolButton), m_baseline(new RunSide(this)),
      m_compared(new RunSide(this)), m_settingsNote(new ActionNote(NoteTone::warning, {}, this)),
      m_deviceNote(new ActionNote(NoteTone::info, {}, this)),
      m_benchNote(new ActionNote(NoteTone::warning, {}, this))
{
    m_swap->setIcon(IconProvider::icon(IconGlyph::swapVert, ThemeColors::textBright(),
                                       ThemeColors::textDimmed()));
    m_swap->setIconSize({20, 20});
    m_swap->setFixedSize(36, 36);
    // A QToolButton takes focus by Tab only unless told otherwise; this adds focus by click.
    m_swap->setFocusPolicy(Qt::StrongFocus);
    setTrailing(m_swap);
    m_deviceNote->setGlyph(IconGlyph::memory);
    m_benchNote->setGlyph(IconGlyph::compareArrows);

    body()->setSpacing(8);
    body()->addWidget(m_baseline);
    body()->addWidget(m_compared);
    body()->addWidget(m_settingsNote);
    body()->addWidget(m_deviceNote);
    body()->addWidget(m_benchNote);

    connect(m_swap, &QToolButton::clicked, this, &PairCard::swapRequested);
}

void PairCard::setPair(const S& s, const RunComparison& pair, const ComparisonFacts& facts,
                       const std::optional<RunFigure>& headlineA,
                       const std::optional<RunFigure>& headlineB, const DisplayUnits& units)
{
    setTitle(facts.sameDevice ? compareSameDevice(s) : compareTwoDevices(s));
    // The cast drops the part below a millisecond: 1999 µs becomes 1 ms.
    setSubtitle(
        compareApart(s, std::chrono::duration_cast<std::chrono::milliseconds>(facts.apart)) +
        QStringLiteral(" · ") + verdict(s, facts));
    m_swap->setToolTip(compareSwapTooltip(s));
    // The button shows only an icon, so screen readers need the tooltip's words as its name.
    m_swap->setAccessibleName(compareSwapTooltip(s));

    m_baseline->setRun(s, compareBaseline(s), ThemeColors::textMuted(), pair.a(), headlineA, units);
    m_compared->setRun(s, compareCompared(s), ThemeColors::accent(), pair.b(), headlineB, units);

    // Both values of a setting are formatted under run a's mode, and the entries are joined with
    // commas into one note.
    QStringList changed;
    for (const SettingDelta& setting : facts.changedSettings)
        changed.append(changedSetting(s, pair.a().mode(), setting));
    m_settingsNote->setText(compareSettingsDiffer(s, changed.join(QStringLiteral(", "))));
    // The text is set even when nothing differs, and only visibility decides whether the note
    // counts.
    m_settingsNote->setVisible(!facts.changedSettings.empty());

    // This note is shown for every pair; same device or two devices only changes its wording.
    m_deviceNote->setText(facts.sameDevice ? compareSameDeviceNote(s)
                                           : compareTwoDevicesNote(s, deviceLabel(s, pair.a()),
                                                                   deviceLabel(s, pair.b())));

    m_benchNote->setText(compareTwoBenches(s, benchName(pair.a()), benchName(pair.b())));
    m_benchNote->setVisible(!facts.sameBench);
}

QList<ActionNote*> PairCard::notes() const
{
    // The list follows the order of the notes on the card.
    QList<ActionNote*> shown;
    for (ActionNote* note : {m_settingsNote, m_deviceNote, m_benchNote}) {
        // Asks whether the note would show if the card did. Plain isVisible() would be false for
        // every note while the card itself is not on screen.
        if (note->isVisibleTo(this))
            shown.append(note);
    }
    return shown;
}

} // namespace corvane
