/*
 * Builds a centred block of icon, title and message, with room for a button below. The content
 * sits in m_column, a child widget with a capped width, and the outer layouts centre that column
 * with stretches. setButton later adds to the column's own layout, so it relies on the structure
 * made in the constructor.
 */
#include "empty_state.h"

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

// The constructor passes a null parent here; the labels get theirs when they are added to the
// column's layout.
QLabel* centredLabel(QWidget* parent, const QFont& font, const QColor& colour)
{
    auto* label = new QLabel(parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    setTextColour(*label, colour);
    return label;
}

} // namespace

EmptyState::EmptyState(IconGlyph glyph, const QString& title, const QString& message,
                       QWidget* parent)
    : QWidget(parent), m_icon(new QLabel),
      m_title(
          centredLabel(nullptr, ThemeFonts::text(15, QFont::DemiBold), ThemeColors::textBright())),
      m_message(centredLabel(nullptr, ThemeFonts::text(13), ThemeColors::textMuted())),
      m_column(new QWidget(this))
{
    m_icon->setPixmap(
        IconProvider::pixmap(glyph, iconSize, ThemeColors::textDimmed(), devicePixelRatioF()));
    m_icon->setAlignment(Qt::AlignHCenter);
    m_title->setText(title);
    m_message->setText(message);

    // The cap sits on the column, so the widget itself can still fill its page.
    m_column->setMaximumWidth(maxContentWidth);
    auto* column = new QVBoxLayout(m_column);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(m_icon);
    column->addSpacing(4);
    column->addWidget(m_title);
    column->addWidget(m_message);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 24, 16, 24);
    outer->addStretch();
    auto* centre = new QHBoxLayout;
    centre->addStretch();
    // The column takes the width first, up to its maximum, and the stretches share the rest: a 480
    // px page less 32 px of margins leaves 448 - 380 = 68 px, 34 on either side.
    centre->addWidget(m_column, 1);
    centre->addStretch();
    outer->addLayout(centre);
    outer->addStretch();
}

void EmptyState::setTitle(const QString& title)
{
    m_title->setText(title);
}

void EmptyState::setMessage(const QString& message)
{
    m_message->setText(message);
}

void EmptyState::setButton(QPushButton* button)
{
    // Passing the present button again must stop here, or it would be deleted just below and then
    // used.
    if (button == m_button)
        return;
    // Deleting the old button also takes it out of the layout, and deleting null does nothing.
    delete m_button;
    m_button = button;
    if (m_button) {
        // The cast holds because the constructor gives m_column a QVBoxLayout; another layout type
        // there would need a change here.
        auto* column = static_cast<QVBoxLayout*>(m_column->layout());
        column->addSpacing(4);
        column->addWidget(m_button, 0, Qt::AlignHCenter);
    }
}

QString EmptyState::title() const
{
    return m_title->text();
}

QString EmptyState::message() const
{
    return m_message->text();
}

} // namespace corvane
