#include "sighting_tile.h"

#include "l10n/connection_texts.h"
#include "l10n/scan_texts.h"
#include "ui/controls/elided_label.h"
#include "ui/controls/progress_ring.h"
#include "ui/controls/signal_bars.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Shared by the icon label and the pixmap drawn into it, so the two stay the same size.
constexpr int iconSide = 22;

} // namespace

SightingTile::SightingTile(QWidget* parent)
    : QWidget(parent), m_icon(new QLabel(this)), m_title(new ElidedLabel(this)),
      m_subtitle(new QLabel(this)), m_ring(new ProgressRing(16, ThemeColors::accentText(), this)),
      m_bars(new SignalBars(std::nullopt, this)), m_chevron(new QLabel(this))
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);

    m_icon->setFixedSize(iconSide, iconSide);
    m_title->setFont(ThemeFonts::text(13.5, QFont::DemiBold));
    setTextColour(*m_title, ThemeColors::textBright());
    m_subtitle->setFont(ThemeFonts::text(12));
    // The subtitle carries the device id, so markup in it has to appear as plain characters; left
    // to itself, QLabel would detect rich text and render it.
    m_subtitle->setTextFormat(Qt::PlainText);
    // A long device id wraps rather than widening the column.
    m_subtitle->setWordWrap(true);
    setTextColour(*m_subtitle, ThemeColors::textMuted());
    m_chevron->setPixmap(IconProvider::pixmap(IconGlyph::chevronRight, 18, ThemeColors::textMuted(),
                                              devicePixelRatioF()));

    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    text->addWidget(m_title);
    text->addWidget(m_subtitle);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(12);
    row->addWidget(m_icon, 0, Qt::AlignVCenter);
    // The stretch of 1 gives the texts all spare width and keeps the ring, bars and chevron at the
    // right edge.
    row->addLayout(text, 1);
    row->addWidget(m_ring, 0, Qt::AlignVCenter);
    row->addWidget(m_bars, 0, Qt::AlignVCenter);
    row->addWidget(m_chevron, 0, Qt::AlignVCenter);
    // An explicit hide survives the tile being shown, so the ring stays away until setSighting()
    // is called with `connecting`.
    m_ring->hide();
}

void SightingTile::setSighting(const S& s, const ScanSighting& sighting, const QDateTime& now,
                               bool connecting)
{
    m_sighting = sighting;
    m_connecting = connecting;
    m_stale = sighting.staleAt(now);

    // Staleness outranks the kind of device: a stale bench is dimmed like any other stale
    // sighting, and only its glyph still tells it apart.
    const QColor colour = m_stale          ? ThemeColors::textDimmed()
                          : sighting.bench ? ThemeColors::success()
                                           : ThemeColors::info();
    m_icon->setPixmap(IconProvider::pixmap(sighting.bench ? IconGlyph::settingsInputAntenna
                                                          : IconGlyph::bluetooth,
                                           iconSide, colour, devicePixelRatioF()));
    m_title->setText(sightingTitle(s, sighting.name));
    m_subtitle->setText(connecting ? sightingConnecting(s)
                                   : sighting.deviceId + QStringLiteral(" · ") +
                                         sightingFreshness(s, sighting.ageAt(now)));
    // The ring takes the place of the bars and the chevron, so a connecting tile shows no signal
    // strength and no hint that it can be opened.
    m_ring->setVisible(connecting);
    m_bars->setVisible(!connecting);
    m_chevron->setVisible(!connecting);
    // A stale sighting's last reading no longer describes the signal, so the bars get no value
    // instead of an old one.
    m_bars->setDbm(m_stale ? std::nullopt : sighting.rssi);
    // Read back from the labels, so this must come after both setText() calls or a screen reader
    // would get the previous sighting.
    setAccessibleName(title());
    setAccessibleDescription(subtitle());
}

void SightingTile::setResponsive(bool responsive)
{
    m_responsive = responsive;
    setCursor(responsive ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

QString SightingTile::title() const
{
    return m_title->text();
}

QString SightingTile::subtitle() const
{
    return m_subtitle->text();
}

const SignalBars* SightingTile::signalBars() const
{
    // Asks whether the bars would show if the tile did, so the answer is right even before the
    // tile itself is on screen.
    return m_bars->isVisibleTo(this) ? m_bars : nullptr;
}

void SightingTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool lit = m_responsive && m_hovered;
    painter.setBrush(lit ? ThemeColors::wash(ThemeColors::accentText()) : ThemeColors::field());
    if (hasFocus()) {
        painter.setPen(QPen(ThemeColors::accentText(), 2));
        painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 7.5, 7.5);
        return;
    }
    painter.setPen(QPen(ThemeColors::border(), 1));
    painter.drawRoundedRect(box, 8, 8);
}

void SightingTile::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the widget that was pressed even when the pointer has left it, so
    // the position check lets the user cancel by dragging off the tile.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        activate();
    QWidget::mouseReleaseEvent(event);
}

void SightingTile::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        activate();
        // Returning without the base handler keeps the key accepted, so it does not travel on to a
        // parent widget, even when the tile is not responsive.
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void SightingTile::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void SightingTile::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void SightingTile::activate()
{
    if (m_responsive)
        emit activated(m_sighting);
}

} // namespace corvane
