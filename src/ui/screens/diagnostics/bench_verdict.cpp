/*
 * Shows a BenchHealth as a coloured icon, a verdict and a line of counts. setHealth() picks one
 * verdict by severity and then builds the line from all the findings, so the line can mention
 * warnings that the verdict leaves out. Nothing is kept but the widgets themselves, and verdict()
 * and line() read their answers back from the labels. The button only emits a signal; opening a
 * page is left to whoever is connected.
 */
#include "bench_verdict.h"

#include "bench_health.h"
#include "l10n/diagnostics_texts.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

constexpr int iconSize = 28;

} // namespace

BenchVerdict::BenchVerdict(QWidget* parent)
    : QWidget(parent), m_icon(new QLabel(this)), m_verdict(new QLabel(this)),
      m_line(new QLabel(this)), m_button(new QPushButton(this))
{
    // The fixed size keeps the texts from shifting sideways when the glyph changes.
    m_icon->setFixedSize(iconSize, iconSize);
    m_verdict->setFont(ThemeFonts::text(15, QFont::DemiBold));
    m_verdict->setWordWrap(true);
    m_line->setFont(ThemeFonts::text(12));
    m_line->setWordWrap(true);
    setTextColour(*m_line, ThemeColors::textMuted());
    m_button->setIcon(IconProvider::icon(IconGlyph::monitorHeart, ThemeColors::accentText(),
                                         ThemeColors::textDimmed()));
    m_button->setProperty("flat", true);
    connect(m_button, &QPushButton::clicked, this, &BenchVerdict::diagnosticsRequested);

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    texts->addWidget(m_verdict);
    texts->addWidget(m_line);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(m_icon, 0, Qt::AlignTop);
    row->addLayout(texts, 1);
    row->addWidget(m_button, 0, Qt::AlignVCenter);
}

// Starts from the healthy verdict and lets the first matching condition replace it. Unknown has to
// be tested first, because its empty lists would otherwise pass for a healthy bench; faults come
// before warnings, so a bench with both is shown as faulty.
void BenchVerdict::setHealth(const S& s, const BenchHealth& health)
{
    IconGlyph glyph = IconGlyph::checkCircle;
    QColor colour = ThemeColors::success();
    QString verdict = benchHealthy(s);
    if (!health.known()) {
        glyph = IconGlyph::help;
        colour = ThemeColors::textMuted();
        verdict = benchHealthUnknown(s);
    } else if (!health.faults().isEmpty()) {
        glyph = IconGlyph::error;
        colour = ThemeColors::danger();
        verdict = benchReportingFault(s);
    } else if (!health.warnings().isEmpty()) {
        glyph = IconGlyph::warning;
        colour = ThemeColors::warning();
        verdict = benchRaisingWarning(s);
    }
    m_icon->setPixmap(IconProvider::pixmap(glyph, iconSize, colour, devicePixelRatioF()));
    m_verdict->setText(verdict);
    setTextColour(*m_verdict, colour);

    // Faults and warnings are both counted here whatever the verdict: 2 faults and 1 warning give
    // a fault verdict over two parts joined by a dot. The number of reporting items appears only
    // when there is neither.
    QStringList parts;
    if (!health.faults().isEmpty())
        parts.append(benchNotReporting(s, int(health.faults().size())));
    if (!health.warnings().isEmpty())
        parts.append(s.benchSelfTestWarnings(health.warnings().size()));
    if (health.known() && parts.isEmpty())
        parts.append(benchAllReporting(s, health.reporting()));
    m_line->setText(parts.join(QStringLiteral(" · ")));
    // An unknown bench has nothing to count, so the empty line is hidden and takes no space in the
    // layout.
    m_line->setVisible(health.known());

    // The qualifier is needed because the member diagnosticsButton() hides the free function of
    // the same name.
    m_button->setText(corvane::diagnosticsButton(s));
}

void BenchVerdict::setDiagnosticsButtonShown(bool shown)
{
    m_button->setVisible(shown);
}

QString BenchVerdict::verdict() const
{
    return m_verdict->text();
}

QString BenchVerdict::line() const
{
    // Visibility is asked relative to this widget, so the line is returned even while the whole
    // row is not on screen.
    return m_line->isVisibleTo(this) ? m_line->text() : QString();
}

} // namespace corvane
