#pragma once

#include "app_tab.h"
#include "tab_button.h"

#include <array>

#include <QWidget>

namespace corvane {

class ShellFacts;
struct WindowContext;

// The eight tabs: a 62 px column of icons beside the body (the rail), or a 62 px row of icons
// over their short labels under it (the bottom bar). A click goes to the tab unless a lock
// closes it.
class TabBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int thickness = 62;

    TabBar(WindowContext& context, ShellFacts& facts, TabButton::Shape shape,
           QWidget* parent = nullptr);

    TabButton* button(AppTab tab) const { return m_buttons[std::size_t(tabIndex(tab))]; }
    // Reads the current tab, the locks and the language again.
    void refresh();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitLabels();

    WindowContext& m_context;
    ShellFacts& m_facts;
    std::array<TabButton*, allAppTabs.size()> m_buttons{};
};

} // namespace corvane
