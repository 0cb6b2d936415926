/*
 * Shows the armed motor or the current run in a strip that folds open and shut. State signals and
 * live samples are gathered into at most one scheduled refresh per frame, while language and width
 * changes refresh at once. A refresh collects the facts, has RunBarView decide what they mean, and
 * applies the result to the child widgets; the painted ground and progress line read the same
 * stored view. Folding and the moving progress segment run on their own periodic timers, and all
 * timing comes from the context's clock.
 */
#include "run_task_bar.h"

#include "l10n/run_bar_texts.h"
#include "state/app_state.h"
#include "tab_navigator.h"
#include "ui/commands/control_command.h"
#include "ui/controls/elided_label.h"
#include "ui/controls/notice_messenger.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"
#include "window_context.h"
#include "window_language.h"

#include <algorithm>
#include <cmath>

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QToolButton>

namespace corvane {

namespace {

constexpr int iconSide = 20;
constexpr int buttonSide = 30;
constexpr double titleSize = 14;
constexpr double detailSize = 13;
// The share of the bar a long title may take before it ends in "…"; the detail gets the rest.
constexpr double titleShare = 0.5;
// The indeterminate line's moving segment, as a share of the bar's width.
constexpr double sweepSegment = 0.3;

// Writes a colour for a style sheet with alpha as a fraction: opaque pure red becomes "rgba(255,
// 0, 0, 1.00)". The decimal mark is a point in every locale.
QString cssColour(const QColor& colour)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alphaF(), 0, 'f', 2);
}

QToolButton* iconButton(QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setFixedSize(buttonSide, buttonSide);
    button->setIconSize(QSize(18, 18));
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

} // namespace

RunTaskBar::RunTaskBar(WindowContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_icon(new QLabel(this)), m_title(new QToolButton(this)),
      m_detail(new ElidedLabel(this)), m_timing(new QLabel(this)), m_dismiss(iconButton(this)),
      m_stop(iconButton(this))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Tells Qt not to clear the background first, which holds only as long as paintEvent() fills
    // the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);

    m_icon->setFixedSize(iconSide, iconSide);
    m_title->setFont(ThemeFonts::text(titleSize, QFont::DemiBold));
    m_title->setCursor(Qt::PointingHandCursor);
    m_title->setFocusPolicy(Qt::StrongFocus);
    m_title->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_title->setStyleSheet(QStringLiteral("QToolButton { padding: 2px 4px; }"));
    setTextColour(*m_title, ThemeColors::textBright());
    m_detail->setFont(ThemeFonts::text(detailSize));
    m_timing->setFont(ThemeFonts::text(detailSize));
    m_timing->setTextFormat(Qt::PlainText);
    setTextColour(*m_timing, ThemeColors::textMuted());
    m_dismiss->setIcon(IconProvider::icon(IconGlyph::close, ThemeColors::textMuted()));
    m_stop->setIcon(IconProvider::icon(IconGlyph::stop, ThemeColors::danger()));
    m_stop->setFont(ThemeFonts::text(detailSize, QFont::DemiBold));
    // Outlined in red: it puts the motor down, and it should read as a button at a glance.
    const QColor danger = ThemeColors::danger();
    // The focus border is one pixel thicker and the side padding one pixel smaller, 1 + 6 against
    // 2 + 5, so the label does not shift sideways when focus arrives.
    m_stop->setStyleSheet(
        QStringLiteral("QToolButton { color: %1; border: 1px solid %2; padding: 0 6px; }"
                       "QToolButton:hover { border-color: %1; }"
                       "QToolButton:focus { border: 2px solid %1; padding: 0 5px; }")
            .arg(cssColour(danger), cssColour(ThemeColors::washBorder(danger))));

    auto* row = new QHBoxLayout(this);
    // The bottom margin keeps the children off the progress line painted there.
    row->setContentsMargins(14, 0, 6, lineHeight);
    row->setSpacing(6);
    row->addWidget(m_icon, 0, Qt::AlignVCenter);
    row->addWidget(m_title, 0, Qt::AlignVCenter);
    row->addWidget(m_detail, 1, Qt::AlignVCenter);
    row->addWidget(m_timing, 0, Qt::AlignVCenter);
    row->addSpacing(2);
    row->addWidget(m_dismiss, 0, Qt::AlignVCenter);
    row->addWidget(m_stop, 0, Qt::AlignVCenter);

    AppState& state = m_context.state;
    // The tab is read at the click, so it follows whatever the latest refresh decided.
    connect(m_title, &QToolButton::clicked, this, [this] { m_context.navigator.go(m_view.tab); });
    connect(m_dismiss, &QToolButton::clicked, this, [&state] { state.dismissRunTask(); });
    // The command is the button's own and goes with it.
    new ControlCommand(
        *m_stop, [&state] { return state.abort(); },
        [this]() -> const S& { return m_context.language.s(); },
        [this](const QString& error) {
            showNotice(this, runBarDisarmFailed(m_context.language.s(), error), NoteTone::danger);
        });

    for (const auto signal :
         {&AppState::armedChanged, &AppState::throttleChanged, &AppState::runChanged})
        connect(&state, signal, this, &RunTaskBar::scheduleRefresh);
    // A recording run's sample count and time move with the samples, which come in the live
    // feed's batches.
    connect(&state.liveFeed(), &LiveFeed::samplesArrived, this, &RunTaskBar::scheduleRefresh);
    connect(&m_context.language, &WindowLanguage::changed, this, &RunTaskBar::retranslate);

    // With m_built still false this fills in every widget even when the bar is closed, and starts
    // no fold. The height is then set directly, so a bar created during a run appears at full
    // size.
    refresh();
    m_height = m_view.open ? openHeight : 0;
    setFixedHeight(m_height);
    if (!m_view.open)
        hide();
    m_built = true;
}

RunTaskBar::~RunTaskBar() = default;

QSize RunTaskBar::sizeHint() const
{
    // The height reported is the fold's current one, so layouts follow the animation instead of
    // the children's natural height.
    return {QWidget::sizeHint().width(), m_height};
}

QSize RunTaskBar::minimumSizeHint() const
{
    return {0, m_height};
}

void RunTaskBar::scheduleRefresh()
{
    // A pending refresh reads the state when it fires, so it already covers this change.
    if (m_refresh.isActive())
        return;
    // The first change after a quiet frame shows at the next chance; what follows within
    // the frame joins it.
    const qint64 now = m_context.clock.monotonicMs();
    // A change 5 ms after the last refresh waits frameMs less 5; once a full frame has passed, or
    // before any refresh, the wait is 0.
    const qint64 wait = m_lastRefreshMs ? std::max<qint64>(0, *m_lastRefreshMs + frameMs - now) : 0;
    m_refresh = m_context.clock.singleShot(wait, [this] { refresh(); });
}

void RunTaskBar::retranslate()
{
    // A language switch is rare and the operator is looking: no reason to wait for a frame.
    m_refresh.cancel();
    refresh();
}

void RunTaskBar::refresh()
{
    ++m_refreshes;
    // Immediate refreshes are stamped too, so the next scheduled one keeps its distance from them.
    m_lastRefreshMs = m_context.clock.monotonicMs();
    const AppState& state = m_context.state;
    RunBarFacts facts;
    facts.armed = state.armed();
    facts.throttlePercent = state.throttlePercent();
    facts.task = state.runTask();
    facts.recordingFault = state.recordingFault().has_value();
    // No save result yet is not a failure; only a result that says the report was not saved raises
    // the alert.
    if (const std::optional<ReportSave>& save = state.taskSave(); save && !save->saved()) {
        facts.saveFailed = true;
        facts.keptInJournal = save->journalPath.has_value();
    }
    const S& s = m_context.language.s();
    RunBarView next = RunBarView::of(s, facts, width());
    if (!next.open && m_built) {
        // What folds away is what was there, not an empty bar's stand-in texts.
        if (m_view.open) {
            // Only this flag changes. The rest of the old view stays for painting during the fold,
            // and still matches the widgets when the next opening compares against it. The flag
            // must be cleared before fold(), whose steps take their target from it.
            m_view.open = false;
            m_sweep.cancel();
            fold(false);
        }
        return;
    }
    // These comparisons need the old view, so they come before it is replaced. They spare the
    // icon, font and colour work on refreshes that only move a count or a time.
    const bool opening = !m_view.open && m_built;
    const bool looksChanged = !m_built || next.icon != m_view.icon || next.colour != m_view.colour;
    const bool alertChanged = !m_built || next.detailAlert != m_view.detailAlert;
    m_view = std::move(next);

    if (looksChanged)
        m_icon->setPixmap(
            IconProvider::pixmap(m_view.icon, iconSide, m_view.colour, devicePixelRatioF()));
    const QString titleTip = runBarOpenTab(s, tabLabel(s, m_view.tab));
    // A 480 px bar gives the title 240 - 16 = 224 px; below 32 px the result would turn negative
    // and is held at 0.
    const int titleRoom = std::max(0, int(width() * titleShare) - 16);
    // A narrow bar names the program in its short form before it cuts a name short.
    const QFontMetrics titleMetrics = m_title->fontMetrics();
    const QString& title = titleMetrics.horizontalAdvance(m_view.title) <= titleRoom
                               ? m_view.title
                               : m_view.shortTitle;
    // The short title may still be too long, so whichever was chosen is elided to the room.
    m_title->setText(titleMetrics.elidedText(title, Qt::ElideRight, titleRoom));
    // When the visible title is shortened in either way, the tooltip leads with the full one.
    m_title->setToolTip(m_title->text() == m_view.title
                            ? titleTip
                            : m_view.title + QStringLiteral("\n") + titleTip);
    m_title->setAccessibleName(m_view.title);
    m_title->setAccessibleDescription(titleTip);

    m_detail->setText(m_view.detail);
    if (alertChanged) {
        m_detail->setFont(
            ThemeFonts::text(detailSize, m_view.detailAlert ? QFont::Bold : QFont::Normal));
        setTextColour(*m_detail,
                      m_view.detailAlert ? ThemeColors::warning() : ThemeColors::textMuted());
    }

    m_timing->setText(m_view.timing);
    m_timing->setVisible(!m_view.timing.isEmpty());

    const QString dismiss = runBarDismiss(s);
    m_dismiss->setToolTip(dismiss);
    m_dismiss->setAccessibleName(dismiss);
    m_dismiss->setVisible(m_view.dismiss);
    m_stop->setToolTip(m_view.stopTooltip);
    m_stop->setText(runBarStop(s));
    m_stop->setAccessibleName(runBarStop(s));
    // Its word too where the bar has room; the icon alone on a phone-narrow window.
    const bool labelled = width() >= RunBarView::timingWidth;
    // From 480 px up the button may grow to fit its word. Below that both width limits are 30,
    // which makes it the square icon button again; its height stays as iconButton() fixed it.
    m_stop->setToolButtonStyle(labelled ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
    m_stop->setMinimumWidth(buttonSide);
    m_stop->setMaximumWidth(labelled ? QWIDGETSIZE_MAX : buttonSide);
    m_stop->setAccessibleDescription(m_view.stopTooltip);
    m_stop->setVisible(m_view.stop);

    followIndeterminate();
    // Comes after the new view is stored and applied, so the bar unfolds with its current contents
    // and foldStep() finds m_view.open true.
    if (opening)
        fold(true);
    update();
}

void RunTaskBar::fold(bool open)
{
    const int target = open ? openHeight : 0;
    // Being at the target height is not enough while a fold is running: a bar reopened before its
    // closing has moved is still at full height, and the closing timer has to be replaced.
    if (m_height == target && !m_folding.isActive()) {
        setVisible(open);
        return;
    }
    // Opening shows the bar before it grows; closing leaves it visible until the last step, or the
    // movement would not be seen.
    if (open)
        show();
    // Starting from the current height lets a fold reversed halfway turn round without a jump.
    m_foldFrom = m_height;
    m_foldStartMs = m_context.clock.monotonicMs();
    m_folding = m_context.clock.periodic(frameMs, [this] { foldStep(); });
}

void RunTaskBar::foldStep()
{
    const int target = m_view.open ? openHeight : 0;
    // Progress comes from elapsed time, not from counting ticks, so late ticks do not lengthen the
    // fold. The clamp makes a tick past the end land exactly on the target.
    const double t = std::clamp(
        double(m_context.clock.monotonicMs() - m_foldStartMs) / double(foldMs), 0.0, 1.0);
    // Fast at first, then settling: at half the time the eased value is 1 - 0.5³ = 0.875, so seven
    // eighths of the way is done.
    const double eased = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(t);
    m_height = int(std::lround(m_foldFrom + (target - m_foldFrom) * eased));
    setFixedHeight(m_height);
    if (t < 1.0)
        return;
    // The timer repeats until cancelled, so the last step has to end it.
    m_folding.cancel();
    setVisible(m_view.open);
}

void RunTaskBar::followIndeterminate()
{
    const bool indeterminate = m_view.progressLine && !m_view.fraction;
    if (!indeterminate) {
        m_sweep.cancel();
        return;
    }
    // A running sweep is left alone, as refreshes during a run would otherwise keep restarting its
    // timer before it could tick.
    if (m_sweep.isActive())
        return;
    // Each tick repaints only the bottom strip and carries no position: paintEvent() works that
    // out from the clock.
    m_sweep = m_context.clock.periodic(frameMs * 2, [this] {
        if (isVisible())
            update(0, height() - lineHeight, width(), lineHeight);
    });
}

void RunTaskBar::resizeEvent(QResizeEvent* event)
{
    // Each fold step changes the height and arrives here as well; the width test below keeps those
    // from causing a refresh.
    QWidget::resizeEvent(event);
    // The timing and the title's room follow the bar's own width at once.
    if (event->oldSize().width() == width())
        return;
    m_refresh.cancel();
    refresh();
}

void RunTaskBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The wash is blended onto the surface colour first, so that the fill covers what was there
    // before.
    const QColor ground =
        ThemeColors::blend(ThemeColors::surface(), ThemeColors::wash(m_view.colour));
    painter.fillRect(rect(), ground);
    if (!m_view.progressLine)
        return;

    const QRectF line(0, height() - lineHeight, width(), lineHeight);
    painter.fillRect(line, ThemeColors::withAlpha(m_view.colour, 0.25));
    // A known fraction fills from the left: 0.25 on a 1000 px bar paints 250 px over the faint
    // track.
    if (m_view.fraction) {
        painter.fillRect(
            QRectF(line.left(), line.top(), line.width() * *m_view.fraction, line.height()),
            m_view.colour);
        return;
    }
    // A segment that runs across and comes back in from the left.
    const double phase = double(m_context.clock.monotonicMs() % sweepMs) / double(sweepMs);
    // On a 1000 px bar the segment is 300 px wide and starts at -300, just out of sight; at phase
    // 0.5 it starts at 350, and near 1 it has almost left on the right. Clipping to the line cuts
    // off what lies outside.
    const double segment = line.width() * sweepSegment;
    const double left = -segment + (line.width() + segment) * phase;
    painter.fillRect(QRectF(left, line.top(), segment, line.height()).intersected(line),
                     m_view.colour);
}

} // namespace corvane
