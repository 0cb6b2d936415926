/*
 * Turns taps, drags, key or wheel steps and button presses into one throttle percentage, and draws
 * where that choice stands. User input ends in send(), which clamps the value, stores it as
 * pending, redraws and then calls the owner's callback; a drag under way only moves the pending
 * value. The answer comes back through setInputs(), which may drop the pending value. refresh()
 * redraws everything from m_inputs and m_pending, so whatever changes either of them must call it.
 */
#include "throttle_control.h"

#include "domain/format_fixed.h"
#include "l10n/run_control_texts.h"
#include "throttle_bar.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"
#include "ui/theme/theme_colors.h"

#include <algorithm>
#include <cmath>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QToolButton>

namespace corvane {

namespace {

constexpr int adjusterHeight = 36;
// Percent of full throttle, not of the bar's width; refresh() converts them to bar fractions.
constexpr std::array<double, 3> quarterTicks{25, 50, 75};

QToolButton* adjuster(QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setFixedHeight(adjusterHeight);
    button->setMinimumWidth(40);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

ThrottleControl::ThrottleControl(WindowContext& context, Change onChange, QWidget* parent)
    : QWidget(parent), m_context(context), m_onChange(std::move(onChange)),
      m_bar(new ThrottleBar(this)), m_reset(adjuster(this)), m_adjusters(new QWidget(this)),
      m_grid(new QGridLayout(this))
{
    auto* row = new QHBoxLayout(m_adjusters);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    // Created as a child of the control itself; under m_adjusters it moves and is disabled
    // together with the step buttons.
    m_reset->setParent(m_adjusters);
    row->addWidget(m_reset);
    for (const double step : steps) {
        auto* button = adjuster(m_adjusters);
        m_steps.append(button);
        row->addWidget(button);
        // displayed() is read at the click, so quick presses add up before the state answers: from
        // 20, two presses of +5 send 25 and then 30.
        connect(button, &QToolButton::clicked, this, [this, step] { send(displayed() + step); });
    }
    connect(m_reset, &QToolButton::clicked, this, [this] { send(m_inputs.floor); });
    connect(m_bar, &ThrottleBar::tapped, this,
            [this](double fraction) { send(atFraction(fraction)); });
    connect(m_bar, &ThrottleBar::dragged, this, &ThrottleControl::dragTo);
    // dragTo() never calls the callback; the end of the drag does, with the value the drag left
    // pending.
    connect(m_bar, &ThrottleBar::dragEnded, this, [this] { send(displayed()); });
    connect(m_bar, &ThrottleBar::stepped, this, [this](double step) { send(displayed() + step); });
    connect(&context.language, &WindowLanguage::changed, this, &ThrottleControl::refresh);

    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(8);
    m_grid->setVerticalSpacing(8);
    // The width is not known yet, so the control starts stacked; a resize to the breakpoint or
    // wider moves the adjusters beside the bar.
    arrange(false);
    refresh();
}

QString ThrottleControl::stepLabel(double step)
{
    const QString sign = step < 0 ? QString(QChar(0x2212)) : QStringLiteral("+");
    // The size is formatted without its sign, otherwise QString::number would add its own hyphen
    // to the minus sign chosen above.
    const double size = std::abs(step);
    const bool whole = size == std::floor(size);
    return sign + QString::number(size, 'f', whole ? 0 : 1);
}

double ThrottleControl::displayed() const
{
    const double value = m_pending.value_or(m_inputs.current);
    // std::clamp needs its lower bound not to exceed the upper one; with a floor above 100 the
    // range shrinks to the floor alone.
    return std::clamp(value, m_inputs.floor, std::max(m_inputs.floor, 100.0));
}

bool ThrottleControl::inFlight() const
{
    // With 40 held by the state, a choice of 40.03 already counts as settled, while 40.5 is in
    // flight.
    return m_pending && std::abs(*m_pending - m_inputs.current) > settledWithin;
}

double ThrottleControl::atFraction(double fraction) const
{
    // The bar spans floor to 100, not 0 to 100: with a floor of 10, the middle of the bar is 55. A
    // pointer beyond either end gives that end's value.
    return m_inputs.floor + (100.0 - m_inputs.floor) * std::clamp(fraction, 0.0, 1.0);
}

void ThrottleControl::setInputs(const ThrottleInputs& inputs)
{
    // Any news of the state's throttle, or a lock, ends what was chosen: from here on the bar
    // shows what the state holds.
    if (inputs.current != m_inputs.current || !inputs.enabled)
        m_pending.reset();
    // Stored only after the comparison above, which needs the previous value. A report that
    // repeats the same current value while enabled keeps the pending choice.
    m_inputs = inputs;
    refresh();
}

void ThrottleControl::send(double percent)
{
    if (!m_inputs.enabled)
        return;
    // Steps may ask for more than the range holds: 98 plus 5 is sent as 100, and a step below the
    // floor as the floor. The value is stored and drawn before the callback runs.
    m_pending = std::clamp(percent, m_inputs.floor, std::max(m_inputs.floor, 100.0));
    refresh();
    if (m_onChange)
        m_onChange(*m_pending);
}

void ThrottleControl::dragTo(double fraction)
{
    if (!m_inputs.enabled)
        return;
    m_pending = atFraction(fraction);
    refresh();
}

void ThrottleControl::refresh()
{
    const S& s = m_context.language.s();
    const double floor = m_inputs.floor;
    const double value = displayed();
    // A floor of 100 would divide by zero here; the bar is then drawn full.
    const double fraction =
        floor >= 100.0 ? 1.0 : std::clamp((value - floor) / (100.0 - floor), 0.0, 1.0);
    QList<double> ticks;
    for (const double tick : quarterTicks) {
        // Ticks at or below the floor have no place on the bar. With a floor of 50 only 75
        // remains, at fraction 0.5.
        if (tick > floor && floor < 100.0)
            ticks.append((tick - floor) / (100.0 - floor));
    }
    const QColor fill = !m_inputs.enabled ? ThemeColors::textDimmed()
                        : inFlight()      ? ThemeColors::warning()
                                          : ThemeColors::accent();
    m_bar->setLook(throttleBarTitle(s), formatFixed(value, 1) + QStringLiteral(" %"), fraction,
                   ticks, fill);
    if (m_inputs.enabled) {
        m_bar->setCaption(inFlight() ? throttleHolding(s, m_inputs.current)
                                     : throttleRawCaption(s, m_inputs.raw),
                          false);
    } else {
        m_bar->setCaption(m_inputs.reason.value_or(throttleLocked(s)), true);
    }
    // A lock without a reason gets no tooltip, though the caption still falls back to the plain
    // lock text.
    const QString tooltip = m_inputs.enabled ? QString() : m_inputs.reason.value_or(QString());
    setToolTip(tooltip);
    m_bar->setToolTip(tooltip);
    m_bar->setEnabled(m_inputs.enabled);
    m_adjusters->setEnabled(m_inputs.enabled);

    m_reset->setText(throttleResetText(s));
    m_reset->setToolTip(throttleResetTooltip(s, floor));
    for (qsizetype i = 0; i < m_steps.size(); ++i) {
        const QString label = stepLabel(steps[size_t(i)]);
        m_steps[i]->setText(label);
        m_steps[i]->setToolTip(throttleStepTooltip(s, label));
    }
}

void ThrottleControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const bool sideBySide = event->size().width() >= breakpoint;
    // Lays out again only when the width crosses the breakpoint, not on each resize step.
    if (!m_arranged || sideBySide != m_sideBySide)
        arrange(sideBySide);
}

void ThrottleControl::arrange(bool sideBySide)
{
    m_arranged = true;
    m_sideBySide = sideBySide;
    m_grid->removeWidget(m_bar);
    m_grid->removeWidget(m_adjusters);
    m_grid->addWidget(m_bar, 0, 0);
    if (sideBySide) {
        m_grid->addWidget(m_adjusters, 0, 1);
        m_grid->setColumnStretch(0, 1);
    } else {
        m_grid->addWidget(m_adjusters, 1, 0, Qt::AlignRight);
    }
}

} // namespace corvane
