/*
 * Shows one notice as a card that fades in when made and starts its exit when leave is called. A
 * progress value run by m_animation drives the opacity and the offset from slideOffset; the card
 * does not move itself but emits slid so that a listener can. Mouse events pass through the card,
 * so its close button is a sibling under the same parent, and the move, resize, show, hide and
 * raise paths each have to carry it along. Clicks and hovering go out as signals with the notice's
 * id.
 */
#include "notice_card.h"

#include "l10n/control_texts.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/tone_icon.h"
#include "ui/theme/widget_colours.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QToolButton>
#include <QVariantAnimation>

namespace corvane {

namespace {

constexpr int maxLines = 4;
constexpr int padding = 12;
constexpr int iconSize = 18;
constexpr int closeSize = 28;
constexpr int spacing = 10;
constexpr double radius = 10.0;

// The first lines of `text` that fit `width`, the last one ending in an ellipsis when more
// would follow.
QString elidedToLines(const QString& text, const QFont& font, int width, int lines)
{
    // Without a usable width nothing can be wrapped, so the text goes back whole until a real
    // width arrives.
    if (width <= 0 || lines < 1)
        return text;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList kept;
    int lastStart = -1;
    int count = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (count < lines - 1)
            kept.append(text.mid(line.textStart(), line.textLength()).trimmed());
        else if (count == lines - 1)
            lastStart = line.textStart();
        ++count;
    }
    layout.endLayout();
    if (count <= lines)
        return text;
    // simplified() turns line breaks in the remainder into spaces, so it can be elided as one
    // line.
    const QString rest = text.mid(lastStart).simplified();
    kept.append(QFontMetrics(font).elidedText(rest, Qt::ElideRight, width));
    return kept.join(QLatin1Char('\n'));
}

} // namespace

NoticeCard::NoticeCard(const Notice& notice, const S& s, QWidget* parent)
    : QWidget(parent), m_id(notice.id), m_message(notice.message),
      m_toneColour(ThemeColors::tone(notice.tone)), m_icon(new QLabel(this)),
      m_text(new QLabel(this)), m_close(new QToolButton(parent)), m_closeWidget(m_close.data()),
      m_opacity(new QGraphicsOpacityEffect(this)),
      m_closeOpacity(new QGraphicsOpacityEffect(m_close)), m_animation(new QVariantAnimation(this))
{
    // This attribute covers child widgets as well, so a close button inside the card could never
    // be clicked; it is therefore created with the card's parent.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The whole message, since m_text may hold only the shortened one.
    setAccessibleDescription(notice.message);

    m_icon->setFixedSize(iconSize, iconSize);
    m_icon->setPixmap(
        IconProvider::pixmap(toneIcon(notice.tone), iconSize, m_toneColour, devicePixelRatioF()));
    m_icon->setAccessibleName(QString());

    m_text->setFont(ThemeFonts::text(13));
    setTextColour(*m_text, ThemeColors::textBright());
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setText(m_message);
    m_text->setTextInteractionFlags(Qt::NoTextInteraction);

    m_close->setFixedSize(closeSize, closeSize);
    m_close->setIcon(IconProvider::icon(IconGlyph::close, ThemeColors::textMuted()));
    m_close->setIconSize(QSize(18, 18));
    m_close->setAutoRaise(true);
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->installEventFilter(this);
    // The card's opacity effect reaches only the card and its children, so the sibling button
    // needs one of its own.
    m_closeOpacity->setOpacity(0.0);
    m_close->setGraphicsEffect(m_closeOpacity);
    connect(m_close, &QToolButton::clicked, this, [this] { emit dismissRequested(m_id); });

    auto* row = new QHBoxLayout(this);
    // The widget is larger than the visible card by shadowMargin on each side; paintEvent draws
    // the shadow in that border.
    row->setContentsMargins(shadowMargin + padding, shadowMargin + 6, shadowMargin + 6,
                            shadowMargin + 6);
    row->setSpacing(spacing);
    auto* iconColumn = new QVBoxLayout;
    // (28 - 18) / 2 = 5 px above the icon centres it on the height of the close button.
    iconColumn->setContentsMargins(0, (closeSize - iconSize) / 2, 0, 0);
    iconColumn->addWidget(m_icon);
    iconColumn->addStretch();
    row->addLayout(iconColumn);
    auto* textColumn = new QVBoxLayout;
    // The first line sits level with the icon and the close button.
    textColumn->setContentsMargins(0, (closeSize - m_text->fontMetrics().height()) / 2, 0,
                                   (closeSize - m_text->fontMetrics().height()) / 2);
    textColumn->addWidget(m_text);
    row->addLayout(textColumn, 1);
    // The close button's room; the button itself lies over it (placeCloseButton).
    row->addSpacerItem(
        new QSpacerItem(closeSize, closeSize, QSizePolicy::Fixed, QSizePolicy::Fixed));

    setCatalogue(s);

    m_opacity->setOpacity(0.0);
    setGraphicsEffect(m_opacity);
    m_animation->setDuration(animationMs);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toDouble();
        m_opacity->setOpacity(m_progress);
        m_closeOpacity->setOpacity(m_progress);
        emit slid();
    });
    connect(m_animation, &QVariantAnimation::finished, this, [this] {
        // Drawing through the effect costs an offscreen pass; a card at rest needs none.
        m_opacity->setEnabled(m_progress < 1.0);
        m_closeOpacity->setEnabled(m_progress < 1.0);
    });
    animateTo(1.0);
}

NoticeCard::~NoticeCard()
{
    // The button belongs to the card's parent and would outlive the card if it were not deleted
    // here.
    delete m_close;
}

void NoticeCard::setCatalogue(const S& s)
{
    m_close->setToolTip(dismissText(s));
    m_close->setAccessibleName(dismissText(s));
}

void NoticeCard::leave()
{
    // A second call must not restart the exit animation. The flag also stops eventFilter from
    // reporting a resting pointer.
    if (m_leaving)
        return;
    m_leaving = true;
    m_close->setEnabled(false);
    animateTo(0.0);
}

double NoticeCard::slideOffset() const
{
    // Runs from -slideDistance at progress 0 to 0 at progress 1; at 0.25 it is three quarters of
    // the distance.
    return -slideDistance * (1.0 - m_progress);
}

int NoticeCard::heightAt(int width)
{
    // The height depends on where the message is cut, so the label's text is replaced for this
    // width before measuring. This call therefore changes what the card shows.
    fitMessage(width);
    return layout()->totalHeightForWidth(width);
}

QToolButton* NoticeCard::closeButton() const
{
    return m_close;
}

void NoticeCard::bringToFront()
{
    raise();
    // Raised after the card, or the card would cover its own button.
    m_close->raise();
}

bool NoticeCard::eventFilter(QObject* watched, QEvent* event)
{
    // Compared as a widget: the button also sends events while it is being destroyed, when it
    // is no longer a tool button.
    if (watched == m_closeWidget.data()) {
        // Leave is still reported while the card is leaving, so a rest announced earlier also gets
        // its end.
        if (event->type() == QEvent::Enter && !m_leaving)
            emit pointerRests(m_id);
        else if (event->type() == QEvent::Leave)
            emit pointerLeft(m_id);
    }
    return QWidget::eventFilter(watched, event);
}

void NoticeCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card =
        QRectF(rect()).adjusted(shadowMargin, shadowMargin, -shadowMargin, -shadowMargin);
    // A soft shadow: rings of black fading outwards, a little lower than the card.
    for (int ring = shadowMargin; ring > 0; --ring) {
        QPainterPath path;
        path.addRoundedRect(card.adjusted(-ring, -ring + 2, ring, ring + 2), radius + ring,
                            radius + ring);
        // Each ring is filled as a whole shape, so the fills pile up and darken towards the card.
        // If shadowMargin were 10, the outermost would have alpha 0.01 and the innermost 0.10.
        painter.fillPath(path,
                         ThemeColors::withAlpha(ThemeColors::page(),
                                                0.10 * (shadowMargin - ring + 1) / shadowMargin));
    }
    QPainterPath body;
    // The half-pixel inset puts the 1 px outline on whole pixels, which keeps it sharp.
    body.addRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.fillPath(body,
                     ThemeColors::blend(ThemeColors::field(), ThemeColors::wash(m_toneColour)));
    painter.setPen(QPen(ThemeColors::washBorder(m_toneColour), 1.0));
    painter.drawPath(body);
}

void NoticeCard::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // A sibling does not follow the card, so both moves and resizes must place the button again.
    placeCloseButton();
}

void NoticeCard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitMessage(width());
    placeCloseButton();
}

void NoticeCard::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_close->show();
}

void NoticeCard::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_close->hide();
}

void NoticeCard::placeCloseButton()
{
    // Where the layout keeps its room: at the top right, inside the margins.
    const QMargins margins = layout()->contentsMargins();
    // In the parent's coordinates, which the card and button share. A card at x = 100, 300 wide,
    // with a right margin of 16 puts the button at 100 + 300 - 16 - 28 = 356.
    m_close->setGeometry(x() + width() - margins.right() - closeSize, y() + margins.top(),
                         closeSize, closeSize);
}

void NoticeCard::animateTo(double end)
{
    m_animation->stop();
    m_opacity->setEnabled(true);
    // Starting from the present progress lets an exit that interrupts the entrance continue from
    // there without a jump.
    m_animation->setStartValue(m_progress);
    m_animation->setEndValue(end);
    m_animation->start();
}

void NoticeCard::fitMessage(int width)
{
    const QMargins margins = layout()->contentsMargins();
    // What the margins, icon, button and gaps leave over: for a width of 360 that is 276 less
    // twice shadowMargin.
    const int textWidth =
        width - margins.left() - margins.right() - iconSize - closeSize - 2 * spacing;
    // Cut from m_message rather than from the label's text, so a wider card gets back words that a
    // narrower one lost.
    m_text->setText(elidedToLines(m_message, m_text->font(), textWidth, maxLines));
}

} // namespace corvane
