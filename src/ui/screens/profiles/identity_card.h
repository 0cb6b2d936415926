#pragma once

#include "ui/controls/section_card.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace corvane {

class ActivePill;
class S;

// Who the draft is: its name, held to what the bench stores, with a count of its bytes, and
// the direction the ESC spins the motor.
class IdentityCard : public SectionCard {
    Q_OBJECT

public:
    explicit IdentityCard(QWidget* parent = nullptr);

    // Puts the draft's name and direction in without it counting as an edit.
    void set(const S& s, bool isNew, bool active, const QString& name, bool reverse);

    QLineEdit* nameEdit() const { return m_name; }
    QCheckBox* reverseSwitch() const { return m_reverse; }
    QString counterText() const;
    QString helperText() const;
    QString reverseLine() const;
    bool showsActive() const;

signals:
    void nameEdited(const QString& text);
    void reverseToggled(bool reverse);

private:
    void showCounter();

    const S* m_s = nullptr;
    ActivePill* m_pill;
    QLabel* m_label;
    QLineEdit* m_name;
    QLabel* m_helper;
    QLabel* m_counter;
    QCheckBox* m_reverse;
    QLabel* m_reverseLine;
};

} // namespace corvane
