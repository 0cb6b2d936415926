/*
 * Builds the box for one run of a pair and fills it from a run. The constructor lays out the text
 * column and the headline block once, and setRun then only changes texts, visibility and the
 * stripe colour. The text getters read back from the labels, so they return what is displayed and
 * not the raw input. The box and its stripe are drawn in paintEvent, underneath the child labels.
 */
#include "run_side.h"

#include "l10n/compare_texts.h"
#include "l10n/figure_texts.h"
#include "l10n/formats.h"
#include "l10n/run_texts.h"
#include "ui/controls/elided_label.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace corvane {

namespace {

constexpr double radius = 8.0;

// Text is taken as plain, so a name that happens to contain markup shows literally. Wrapping is on
// by default, and a caller that needs a single line turns it off afterwards.
QLabel* line(QWidget* parent, double size, const QColor& colour,
             QFont::Weight weight = QFont::Normal)
{
    auto* label = new QLabel(parent);
    label->setFont(ThemeFonts::text(size, weight));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    setTextColour(*label, colour);
    return label;
}

} // namespace

// The two headline labels are children of m_headline, so that member has to be initialised before
// them. Hiding m_headline then hides both at once.
RunSide::RunSide(QWidget* parent)
    : QWidget(parent), m_caption(line(this, 10.5, ThemeColors::textDimmed(), QFont::DemiBold)),
      m_device(new ElidedLabel(this)), m_profile(line(this, 12, ThemeColors::textMuted())),
      m_facts(line(this, 11.5, ThemeColors::textDimmed())), m_headline(new QWidget(this)),
      m_headlineLabel(line(m_headline, 11, ThemeColors::textMuted())),
      m_headlineValue(line(m_headline, 20, ThemeColors::textBright(), QFont::DemiBold))
{
    m_device->setFont(ThemeFonts::text(14, QFont::DemiBold));
    setTextColour(*m_device, ThemeColors::textBright());
    m_headlineLabel->setAlignment(Qt::AlignRight);
    m_headlineValue->setAlignment(Qt::AlignRight);
    // Undoes the wrapping set by line(), so that a figure and its unit are not split over two
    // lines.
    m_headlineValue->setWordWrap(false);

    auto* text = new QVBoxLayout;
    text->setSpacing(3);
    text->addWidget(m_caption);
    text->addWidget(m_device);
    text->addWidget(m_profile);
    text->addWidget(m_facts);

    auto* headline = new QVBoxLayout(m_headline);
    headline->setContentsMargins(0, 0, 0, 0);
    headline->setSpacing(2);
    headline->addWidget(m_headlineLabel);
    headline->addWidget(m_headlineValue);
    // Takes up spare height below the value, which keeps label and value together at the top.
    headline->addStretch(1);

    auto* row = new QHBoxLayout(this);
    // The left margin starts after the painted stripe: 3 + 12 = 15 pixels, which leaves the same
    // 12 pixel gap as on the right.
    row->setContentsMargins(stripeWidth + 12, 10, 12, 10);
    row->setSpacing(12);
    row->addLayout(text, 1);
    row->addWidget(m_headline, 0, Qt::AlignTop);
}

void RunSide::setRun(const S& s, const QString& caption, const QColor& stripe,
                     const AnalysisRun& run, const std::optional<RunFigure>& headline,
                     const DisplayUnits& units)
{
    m_stripe = stripe;
    m_caption->setText(caption.toUpper());
    m_device->setText(deviceLabel(s, run));
    m_profile->setText(run.profile() ? profileSummary(s, *run.profile()) : s.reportNoDevice());
    m_facts->setText(compareRunFacts(s, formatStamp(s, run.startTime()),
                                     qint64(run.samples().count()),
                                     unbreakable(formatSpan(s, run.duration()))));
    // Without a headline the labels keep the texts of the run set before. They are merely hidden,
    // which is why headlineValue() looks at visibility first.
    m_headline->setVisible(headline.has_value());
    if (headline) {
        m_headlineLabel->setText(figureLabel(s, *headline));
        m_headlineValue->setText(figureDisplay(s, units, *headline));
    }
    // The stripe is painted by this widget and belongs to no label, so a new colour shows only
    // after a repaint is asked for.
    update();
}

QString RunSide::caption() const
{
    return m_caption->text();
}

QString RunSide::device() const
{
    return m_device->text();
}

QString RunSide::profile() const
{
    return m_profile->text();
}

QString RunSide::facts() const
{
    return m_facts->text();
}

QString RunSide::headlineValue() const
{
    // isVisibleTo(this) asks whether the block would show if this widget did, so the answer is
    // right even before the window is on screen.
    return m_headline->isVisibleTo(this) ? m_headlineValue->text() : QString();
}

void RunSide::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), radius, radius);
    painter.fillPath(box, ThemeColors::field());
    // The clip has to be set before the stripe is filled, otherwise its square corners would stick
    // out of the box's rounded ones.
    painter.setClipPath(box);
    painter.fillRect(QRectF(0, 0, stripeWidth, height()), m_stripe);
}

} // namespace corvane
