/*
 * Paints a single line, eliding it anew at each paint, while the full text stays in m_text. The
 * tooltip depends on text, width and font, so setText, resizeEvent and changeEvent each refresh
 * it; alignment and elide mode affect only the drawing and just repaint.
 */
#include "elided_label.h"

#include <QEvent>
#include <QPainter>

namespace corvane {

ElidedLabel::ElidedLabel(QWidget* parent) : QWidget(parent)
{
    // Ignored makes a layout disregard the width in sizeHint, so a long text cannot push its
    // neighbours out.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElidedLabel::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    updateTooltip();
    update();
}

void ElidedLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void ElidedLabel::setElideMode(Qt::TextElideMode mode)
{
    m_elideMode = mode;
    update();
}

bool ElidedLabel::isElided() const
{
    // Measures the whole text against the same contents box that paintEvent elides to, so the
    // tooltip and the drawn ellipsis agree. A text exactly as wide as the box counts as fitting.
    return fontMetrics().horizontalAdvance(m_text) > contentsRect().width();
}

QSize ElidedLabel::minimumSizeHint() const
{
    return {0, fontMetrics().height()};
}

QSize ElidedLabel::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(m_text), fontMetrics().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateTooltip();
}

void ElidedLabel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        updateGeometry();
        updateTooltip();
    }
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect box = contentsRect();
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(box, int(m_alignment),
                     fontMetrics().elidedText(m_text, m_elideMode, box.width()));
}

void ElidedLabel::updateTooltip()
{
    setToolTip(isElided() ? m_text : QString());
}

} // namespace corvane
