#include "status_item.h"

#include "ui/controls/elided_label.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStringList>

namespace corvane {

namespace {

constexpr double captionSize = 12;
constexpr double valueSize = 13;
constexpr int sidePadding = 8;
constexpr int itemHeight = 30;

} // namespace

StatusItem::StatusItem(QWidget* parent)
    : QAbstractButton(parent), m_caption(new QLabel(this)), m_value(new ElidedLabel(this)),
      m_tag(new QLabel(this))
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    QFont caption = ThemeFonts::text(captionSize, QFont::Medium);
    caption.setCapitalization(QFont::SmallCaps);
    caption.setLetterSpacing(QFont::PercentageSpacing, 106);
    m_caption->setFont(caption);
    setTextColour(*m_caption, ThemeColors::textMuted());
    m_caption->setTextFormat(Qt::PlainText);
    m_value->setFont(ThemeFonts::text(valueSize));
    m_tag->setFont(caption);
    m_tag->setTextFormat(Qt::PlainText);
    // Framed, so the word reads as a mark on the value and not as part of a name.
    m_tag->setStyleSheet(QStringLiteral("border: 1px solid %1; border-radius: 4px; padding: 0 4px;")
                             .arg(ThemeColors::textDimmed().name()));
    setTextColour(*m_tag, ThemeColors::textMuted());
    m_tag->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_tag->hide();
    // The item takes the clicks, and its tooltip speaks for the value too.
    m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_value->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_value->installEventFilter(this);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(sidePadding, 0, sidePadding, 0);
    row->setSpacing(6);
    row->addWidget(m_caption, 0, Qt::AlignVCenter);
    // The tag follows the value's last letter, not the item's far end: the value grows no
    // wider than its text (see setValue), and the room left over stays empty.
    row->addWidget(m_value, 1, Qt::AlignVCenter);
    row->addWidget(m_tag, 0, Qt::AlignVCenter);
    row->addStretch(0);
    setValue(QString(), Emphasis::plain);
}

void StatusItem::setCaption(const QString& caption)
{
    m_caption->setText(caption);
    describe();
    updateGeometry();
}

void StatusItem::setValue(const QString& value, Emphasis emphasis)
{
    m_emphasis = emphasis;
    m_value->setFont(ThemeFonts::text(valueSize, emphasis == Emphasis::strong ? QFont::DemiBold
                                                                              : QFont::Normal));
    setTextColour(*m_value, emphasis == Emphasis::dimmed ? ThemeColors::textDimmed()
                                                         : ThemeColors::textBright());
    m_value->setText(value);
    m_value->setMaximumWidth(m_value->fontMetrics().horizontalAdvance(value) + 2);
    describe();
}

void StatusItem::setTag(const QString& tag, const QString& explanation)
{
    m_tag->setText(tag);
    m_tag->setVisible(!tag.isEmpty());
    m_tagExplanation = tag.isEmpty() ? QString() : explanation;
    describe();
    updateGeometry();
}

QString StatusItem::tag() const
{
    return m_tag->text();
}

QString StatusItem::caption() const
{
    return m_caption->text();
}

QString StatusItem::value() const
{
    return m_value->text();
}

QSize StatusItem::sizeHint() const
{
    const int tag = m_tag->isHidden() ? 0 : 6 + m_tag->sizeHint().width();
    return {2 * sidePadding + m_caption->sizeHint().width() + 6 + m_value->sizeHint().width() + tag,
            itemHeight};
}

QSize StatusItem::minimumSizeHint() const
{
    // The tag stays whole: a value cut to "…" still carries its mark.
    const int tag = m_tag->isHidden() ? 0 : 6 + m_tag->sizeHint().width();
    return {2 * sidePadding + m_caption->sizeHint().width() + tag, itemHeight};
}

void StatusItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF ground = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_hovered || isDown()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ThemeColors::wash(ThemeColors::accentText()));
        painter.drawRoundedRect(ground, 6, 6);
    }
    if (hasFocus() && m_keyboardFocus) {
        painter.setPen(QPen(ThemeColors::accentText(), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(ground.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
}

void StatusItem::focusInEvent(QFocusEvent* event)
{
    // The ring marks where the keyboard is; a click or the window's own focus needs none.
    const Qt::FocusReason reason = event->reason();
    m_keyboardFocus = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                      reason == Qt::ShortcutFocusReason;
    QAbstractButton::focusInEvent(event);
}

void StatusItem::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void StatusItem::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

bool StatusItem::eventFilter(QObject* watched, QEvent* event)
{
    // The value cannot show its own tooltip under the item, so the item shows it: the whole
    // value whenever it is cut short.
    if (watched == m_value && event->type() == QEvent::ToolTipChange)
        describe();
    return QAbstractButton::eventFilter(watched, event);
}

// A screen reader hears the caption as the name and the value, with its tag's sentence, as
// what it holds; the tooltip shows the whole value when it is cut short, and the sentence.
void StatusItem::describe()
{
    const QStringList lines = {m_value->toolTip(), m_tagExplanation};
    QStringList tip;
    for (const QString& line : lines)
        if (!line.isEmpty())
            tip.append(line);
    setToolTip(tip.join(u'\n'));
    setAccessibleName(m_caption->text());
    setAccessibleDescription(m_tagExplanation.isEmpty()
                                 ? m_value->text()
                                 : m_value->text() + QStringLiteral(". ") + m_tagExplanation);
    setText(m_caption->text());
}

} // namespace corvane
