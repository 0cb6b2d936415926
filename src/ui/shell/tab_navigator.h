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
    // Announces only a real change.
    void go(AppTab tab)
    {
        if (tab == m_current)
            return;
        m_current = tab;
        emit changed(tab);
    }

signals:
    void changed(AppTab tab);

private:
    AppTab m_current = AppTab::device;
};

} // namespace corvane
