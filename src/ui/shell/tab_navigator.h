#pragma once

#include "app_tab.h"

#include <QObject>

namespace corvane {

// The tab on show. It applies no locks: whoever asks for a tab checks them first. A tab left
// keeps what it holds (an unsaved profile draft among it) until the operator comes back.
class TabNavigator : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    AppTab current() const { return m_current; }
    // Announces only a real change. Once the tab is on show, moved to or there already, says
    // that it was reached.
    void go(AppTab tab)
    {
        if (tab != m_current) {
            m_current = tab;
            emit changed(tab);
        }
        emit reached(tab);
    }

signals:
    void changed(AppTab tab);
    // The operator asked for `tab` and it is on show: whatever covers the tabs gives way.
    void reached(AppTab tab);

private:
    AppTab m_current = AppTab::device;
};

} // namespace corvane
