/*
 * Paints a radio button by hand as a bordered row holding a mark, a name and an optional second
 * line. setTexts() stores what the size hints and paintEvent() read; whether the detail is empty
 * decides both the row's height and how the text is centred. The checked state stays with
 * QRadioButton, while hover is tracked here by the enter and leave events.
 */
#include "language_option.h"

#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"

#include <QKeyEvent>
#include <QPainter>

namespace corvane {

namespace {

constexpr int padding = 12;
constexpr int markSize = 20;
constexpr double radius = 8;

QFont nameFont(bool selected)
{
    return ThemeFonts::text(13.5, selected ? QFont::DemiBold : QFont::Normal);
}

QFont detailFont()
{
    return ThemeFonts::text(11.5);
}

} // namespace

LanguageOption::LanguageOption(QWidget* parent) : QRadioButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void LanguageOption::setTexts(const QString& name, const QString& detail)
{
    // Has to be worked out before m_detail is overwritten. Only a change between an empty and a
    // non-empty detail moves the row between 44 and 56 pixels.
    const bool heightChanges = detail.isEmpty() != m_detail.isEmpty();
    setText(name);
    m_detail = detail;
    setAccessibleDescription(detail);
    if (heightChanges)
        updateGeometry();
    update();
}

QSize LanguageOption::sizeHint() const
{
    // The name is measured in the heavier face of a selected row, so choosing a row does not
    // change its hint. For a text 100 pixels wide the hint is 24 + 20 + 12 + 100 = 156.
    const QFontMetrics name(nameFont(true));
    const QFontMetrics detail(detailFont());
    const int textWidth = std::max(name.horizontalAdvance(text()),
                                   m_detail.isEmpty() ? 0 : detail.horizontalAdvance(m_detail));
    return {2 * padding + markSize + 12 + textWidth,
            m_detail.isEmpty() ? singleLineHeight : twoLineHeight};
}

QSize LanguageOption::minimumSizeHint() const
{
    // At this width of 84 pixels the text starts at 44 and has 84 - 44 - 12 = 28 pixels left, so
    // paintEvent() elides what does not fit.
    return {2 * padding + markSize + 40, m_detail.isEmpty() ? singleLineHeight : twoLineHeight};
}

bool LanguageOption::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void LanguageOption::keyPressEvent(QKeyEvent* event)
{
    // Enter chooses as Space does; a row is a choice, not a field to leave.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // click() checks the row and emits clicked(), the signal LanguageCard forwards as
        // chosen(), so the keyboard and the mouse take one path.
        click();
        return;
    }
    QRadioButton::keyPressEvent(event);
}

void LanguageOption::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QRadioButton::enterEvent(event);
}

void LanguageOption::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QRadioButton::leaveEvent(event);
}

void LanguageOption::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = ThemeColors::accent();
    const bool selected = isChecked();
    // The inset of half a pixel centres a one-pixel pen on the pixels, which keeps the antialiased
    // edge sharp and inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor ground = ThemeColors::choiceGround(selected, m_hovered);
    QColor edge = ThemeColors::border();
    // Focus is tested before selection, so a row that is both shows the focus edge, drawn thicker;
    // its ground still tells that it is selected.
    if (hasFocus())
        edge = ThemeColors::accentText();
    else if (selected)
        edge = ThemeColors::washBorder(accent);
    painter.setPen(QPen(edge, hasFocus() ? 1.5 : 1));
    painter.setBrush(ground);
    painter.drawRoundedRect(box, radius, radius);

    IconProvider::paint(painter, QRectF(padding, (height() - markSize) / 2.0, markSize, markSize),
                        selected ? IconGlyph::radioButtonChecked : IconGlyph::radioButtonUnchecked,
                        selected ? ThemeColors::accentText() : ThemeColors::textMuted());

    const double left = padding + markSize + 12;
    const double width = this->width() - left - padding;
    const QFont name = nameFont(selected);
    const QFontMetricsF nameMetrics(name);
    const QFontMetricsF detailMetrics(detailFont());
    // Height of the text as one block, with 2 pixels between the lines. With lines of 18 and 15
    // pixels it is 35, so in a row of 56 the text starts at 10.5.
    const double block =
        nameMetrics.height() + (m_detail.isEmpty() ? 0 : 2 + detailMetrics.height());
    const double top = (height() - block) / 2;
    painter.setFont(name);
    painter.setPen(ThemeColors::textBright());
    painter.drawText(QPointF(left, top + nameMetrics.ascent()),
                     nameMetrics.elidedText(text(), Qt::ElideRight, width));
    if (m_detail.isEmpty())
        return;
    painter.setFont(detailFont());
    painter.setPen(ThemeColors::textMuted());
    painter.drawText(QPointF(left, top + nameMetrics.height() + 2 + detailMetrics.ascent()),
                     detailMetrics.elidedText(m_detail, Qt::ElideRight, width));
}

} // namespace corvane
