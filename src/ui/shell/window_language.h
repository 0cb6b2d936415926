#pragma once

#include "l10n/s.h"

#include <QObject>

namespace corvane {

// The catalogue the window speaks now. Every widget that shows a text reads it from here and
// re-reads it on changed(), so a language switch reaches every visible text without a restart.
class WindowLanguage : public QObject {
    Q_OBJECT

public:
    explicit WindowLanguage(const S& s, QObject* parent = nullptr) : QObject(parent), m_s(&s) {}

    const S& s() const { return *m_s; }
    // Announces only a real change.
    void set(const S& s)
    {
        if (&s == m_s)
            return;
        m_s = &s;
        emit changed();
    }

signals:
    void changed();

private:
    const S* m_s;
};

} // namespace corvane
