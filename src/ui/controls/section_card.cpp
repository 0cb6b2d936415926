/*
 * Builds a rounded card from an outer column of header, body and stretch, and paints its
 * background and border. Each setter that touches the header ends in updateHeader(), which shows
 * only the parts in use and drops the whole header when none is. Callers fill the body layout
 * themselves.
 */
#include "section_card.h"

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

constexpr double radius = 12.0;

// The step badge: the number drawn over a circle of the accent's wash.
class StepBadge final : public QLabel {
public:
    explicit StepBadge(QWidget* parent) : QLabel(parent)
    {
        setFixedSize(SectionCard::badgeSize, SectionCard::badgeSize);
        setAlignment(Qt::AlignCenter);
        setFont(ThemeFonts::text(11.5, QFont::Bold));
        setTextColour(*this, ThemeColors::accentText());
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            // The inner scope ends this painter before QLabel opens its own: a widget can have
            // only one active painter at a time. The circle goes first so that the number lands on
            // top of it.
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(ThemeColors::wash(ThemeColors::accentText()));
            painter.drawEllipse(QRectF(rect()));
        }
        QLabel::paintEvent(event);
    }
};

} // namespace

// The header must be created before the badge, labels and row that take it as parent, so the
// members' declaration order matters. The body layout starts without a parent and is adopted by
// addLayout() below.
SectionCard::SectionCard(QWidget* parent)
    : QWidget(parent), m_outer(new QVBoxLayout(this)), m_header(new QWidget(this)),
      m_badge(new StepBadge(m_header)), m_title(new QLabel(m_header)),
      m_subtitle(new QLabel(m_header)), m_headerRow(new QHBoxLayout(m_header)),
      m_body(new QVBoxLayout)
{
    m_outer->setSpacing(headerGap);
    setPadding(defaultPadding);

    m_title->setFont(ThemeFonts::text(14.5, QFont::DemiBold));
    setTextColour(*m_title, ThemeColors::textBright());
    m_title->setWordWrap(true);
    m_subtitle->setFont(ThemeFonts::text(11.5));
    setTextColour(*m_subtitle, ThemeColors::textMuted());
    m_subtitle->setWordWrap(true);

    m_headerRow->setContentsMargins(0, 0, 0, 0);
    m_headerRow->setSpacing(10);
    m_headerRow->addWidget(m_badge, 0, Qt::AlignVCenter);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(m_title);
    titles->addWidget(m_subtitle);
    m_headerRow->addLayout(titles, 1);

    m_body->setContentsMargins(0, 0, 0, 0);
    m_body->setSpacing(8);
    // These become items 0, 1 and 2 of the outer layout. setExpand() addresses the body and the
    // stretch by those indexes, so an item inserted before them would break it.
    m_outer->addWidget(m_header);
    m_outer->addLayout(m_body);
    m_outer->addStretch(0);

    // Without an explicit hide, the badge would appear empty along with the card, and
    // updateHeader() would count it as a reason to show the header.
    m_badge->hide();
    updateHeader();
}

void SectionCard::setTitle(const QString& title)
{
    m_title->setText(title);
    updateHeader();
}

void SectionCard::setSubtitle(const QString& subtitle)
{
    m_subtitle->setText(subtitle);
    updateHeader();
}

void SectionCard::setStep(std::optional<int> step)
{
    // Presence decides, not the value: step 0 is shown. With no step the old number stays in the
    // hidden label.
    m_badge->setVisible(step.has_value());
    if (step)
        m_badge->setText(QString::number(*step));
    updateHeader();
}

void SectionCard::setTrailing(QWidget* trailing)
{
    // Setting the same widget again must stop here, or the delete below would destroy the very
    // widget being added.
    if (m_trailing == trailing)
        return;
    // The previous control is destroyed, which also takes it out of the row, so pointers to it are
    // invalid afterwards. Passing null just removes it.
    delete m_trailing;
    m_trailing = trailing;
    if (m_trailing)
        m_headerRow->addWidget(m_trailing, 0, Qt::AlignVCenter);
    updateHeader();
}

void SectionCard::setPadding(int padding)
{
    m_outer->setContentsMargins(padding, padding, padding, padding);
}

void SectionCard::setExpand(bool expand)
{
    // The trailing stretch keeps a short body at the top; an expanding body takes its place.
    m_outer->setStretch(1, expand ? 1 : 0);
    m_outer->setStretch(2, expand ? 0 : 1);
    // The stretches share out height only inside the card; the vertical policy is what makes the
    // parent's layout offer it more. The horizontal policy is kept.
    setSizePolicy(sizePolicy().horizontalPolicy(),
                  expand ? QSizePolicy::Expanding : QSizePolicy::Preferred);
}

QString SectionCard::title() const
{
    return m_title->text();
}

QString SectionCard::subtitle() const
{
    return m_subtitle->text();
}

void SectionCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // A 1 px pen straddles its path, so the half-pixel inset keeps the border whole and sharp: on
    // a card 100 wide the path runs from 0.5 to 99.5 and the stroke covers 0 to 100.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.fillPath(path, ThemeColors::surface());
    painter.setPen(QPen(ThemeColors::border(), 1.0));
    painter.drawPath(path);
}

void SectionCard::updateHeader()
{
    m_title->setVisible(!m_title->text().isEmpty());
    m_subtitle->setVisible(!m_subtitle->text().isEmpty());
    // isHidden() reads the badge's own state, whereas isVisible() would be false for as long as
    // the card itself is not on screen. A trailing control counts by being set, even if it is
    // hidden. Once the header is hidden, the layout drops the gap under it too.
    m_header->setVisible(!m_title->text().isEmpty() || !m_subtitle->text().isEmpty() ||
                         !m_badge->isHidden() || m_trailing);
}

} // namespace corvane
