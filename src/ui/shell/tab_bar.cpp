/*
 * Lays out one button for each tab, in a column or a row, and feeds them from the navigator, the
 * language and the shell facts. A change in one of these runs refresh(), which sets the buttons'
 * states and then fits their labels, while a resize only fits the labels again. Clicks go to the
 * navigator, which reports the new tab back through its signal.
 */
#include "tab_bar.h"

#include "shell_facts.h"
#include "tab_navigator.h"
#include "window_context.h"
#include "window_language.h"

#include <algorithm>

#include <QBoxLayout>

namespace corvane {

TabBar::TabBar(WindowContext& context, ShellFacts& facts, TabButton::Shape shape, QWidget* parent)
    : QWidget(parent), m_context(context), m_facts(facts)
{
    const bool rail = shape == TabButton::Shape::rail;
    auto* layout = new QBoxLayout(rail ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    layout->setContentsMargins(0, rail ? 8 : 0, 0, 0);
    layout->setSpacing(rail ? 2 : 0);
    for (const AppTab tab : allAppTabs) {
        auto* button = new TabButton(tab, shape, this);
        m_buttons[std::size_t(tabIndex(tab))] = button;
        layout->addWidget(button, rail ? 0 : 1);
        connect(button, &TabButton::clicked, this, [this, button] {
            // A locked button is not disabled and still emits clicked, so the lock from the last
            // refresh is checked here.
            if (!button->lock())
                m_context.navigator.go(button->tab());
        });
    }
    if (rail) {
        layout->addStretch(1);
        setFixedWidth(thickness);
    } else {
        setFixedHeight(thickness);
    }
    connect(&m_context.navigator, &TabNavigator::changed, this, &TabBar::refresh);
    connect(&m_context.language, &WindowLanguage::changed, this, &TabBar::refresh);
    connect(&m_facts, &ShellFacts::changed, this, &TabBar::refresh);
    refresh();
}

void TabBar::refresh()
{
    const AppTab current = m_context.navigator.current();
    for (TabButton* button : m_buttons)
        button->setState(m_context.language.s(), button->tab() == current,
                         m_facts.lockOf(button->tab(), current));
    // Comes after setState(), which may have changed the labels with the language.
    fitLabels();
}

void TabBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitLabels();
}

void TabBar::fitLabels()
{
    // One size for the whole bar, the largest at which every label fits its share: a row of
    // labels in several sizes reads as a fault.
    int size = TabButton::largestLabelSize;
    // If one label fits only at 9 and the others at 11, all of them get 9.
    for (const TabButton* button : m_buttons)
        size =
            std::min(size, TabButton::fittingLabelSize(button->shortLabel(), button->labelWidth()));
    for (TabButton* button : m_buttons)
        button->setLabelPixelSize(size);
}

} // namespace corvane
