/*
 * Lays out a page's title bar as one row, the back arrow and then title over subtitle, and paints
 * the surface and bottom border behind them. The setters pass text straight to the child widgets,
 * which hold it, and a click on the arrow leaves as backRequested, so the owner decides what going
 * back means.
 */
#include "page_header.h"

#include "elided_label.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

PageHeader::PageHeader(QWidget* parent)
    : QWidget(parent), m_back(new QToolButton(this)), m_title(new ElidedLabel(this)),
      m_subtitle(new ElidedLabel(this))
{
    m_back->setIcon(IconProvider::icon(IconGlyph::arrowBack, ThemeColors::textBright(),
                                       ThemeColors::textDimmed()));
    m_back->setIconSize({22, 22});
    m_back->setFixedSize(40, 40);
    m_back->setFocusPolicy(Qt::StrongFocus);
    connect(m_back, &QToolButton::clicked, this, &PageHeader::backRequested);

    m_title->setFont(ThemeFonts::text(17, QFont::DemiBold));
    m_subtitle->setFont(ThemeFonts::text(12));
    setTextColour(*m_subtitle, ThemeColors::textMuted());

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(0);
    texts->addWidget(m_title);
    texts->addWidget(m_subtitle);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 16, 8);
    row->setSpacing(8);
    row->addWidget(m_back, 0, Qt::AlignVCenter);
    // The texts alone stretch, so they take whatever width the arrow leaves.
    row->addLayout(texts, 1);
    // Fixed vertically: spare height in a page's layout goes to the content, not to the bar.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void PageHeader::setTitle(const QString& title)
{
    m_title->setText(title);
}

void PageHeader::setSubtitle(const QString& subtitle)
{
    m_subtitle->setText(subtitle);
    // A hidden label takes no room in the layout, so a title without a subtitle gets the row's
    // full height.
    m_subtitle->setVisible(!subtitle.isEmpty());
}

void PageHeader::setBackText(const QString& text)
{
    // The button has an icon but no text, so a screen reader depends on this name.
    m_back->setToolTip(text);
    m_back->setAccessibleName(text);
}

QString PageHeader::title() const
{
    return m_title->text();
}

QString PageHeader::subtitle() const
{
    return m_subtitle->text();
}

void PageHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ThemeColors::surface());
    painter.setPen(ThemeColors::border());
    // bottomLeft() lies on the last pixel row inside the widget: y 55 for a bar 56 high. The
    // layout's bottom margin keeps the children off it.
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());
}

} // namespace corvane
