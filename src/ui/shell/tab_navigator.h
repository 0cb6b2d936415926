#pragma once

#include "app_tab.h"

#include <array>
#include <functional>

#include <QObject>

namespace corvane {

// The tab on show. It applies no locks: whoever asks for a tab checks them first.
class TabNavigator : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // A screen holding something the operator would lose (an unsaved draft) holds its tab.
    // The hold is asked before its tab is left and before the window closes: true lets go;
    // false keeps things as they are, the screen having taken the matter over — it asks the
    // operator and calls `proceed` once they let go.
    using Hold = std::function<bool(std::function<void()> proceed)>;

    AppTab current() const { return m_current; }
    // Announces only a real change; the tab on show may hold it back. Once the tab is on
    // show, moved to or there already, says that it was reached.
    void go(AppTab tab)
    {
        if (tab != m_current) {
            if (const Hold& hold = m_holds[std::size_t(tabIndex(m_current))];
                hold && !hold([this, tab] { go(tab); }))
                return;
            m_current = tab;
            emit changed(tab);
        }
        emit reached(tab);
    }

    // None releases the tab.
    void setHold(AppTab tab, Hold hold) { m_holds[std::size_t(tabIndex(tab))] = std::move(hold); }
    // Whether every tab lets go now; the first that does not has taken over with `proceed`.
    bool releaseAll(const std::function<void()>& proceed)
    {
        for (const Hold& hold : m_holds) {
            if (hold && !hold(proceed))
                return false;
        }
        return true;
    }

signals:
    void changed(AppTab tab);
    // The operator asked for `tab` and it is on show: whatever covers the tabs gives way.
    void reached(AppTab tab);

private:
    AppTab m_current = AppTab::device;
    std::array<Hold, allAppTabs.size()> m_holds;
};

} // namespace corvane
