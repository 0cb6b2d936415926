#pragma once

#include "domain/motor_profile.h"

#include <QAbstractButton>

namespace corvane {

class S;

// One profile of the list: its name, the line that sums it up and, for the bench's active
// profile, the ACTIVE pill and a green border. The tile of the open draft is tinted (green
// when it is also the active one). A click, Space or Enter opens it.
class ProfileTile : public QAbstractButton {
    Q_OBJECT

public:
    explicit ProfileTile(QWidget* parent = nullptr);

    void set(const S& s, const MotorProfile& profile, bool active, bool open);
    const MotorProfile& profile() const { return m_profile; }
    bool isActive() const { return m_active; }
    bool isOpen() const { return m_open; }
    QString summary() const { return m_summary; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    MotorProfile m_profile;
    QString m_summary;
    QString m_pill;
    bool m_active = false;
    bool m_open = false;
};

} // namespace corvane
