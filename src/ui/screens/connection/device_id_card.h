#pragma once

#include "ui/controls/section_card.h"
#include "ui/shell/question_dialog.h"

#include <QPointer>
#include <qcoro/qcorotask.h>

class QLabel;
class QLineEdit;
class QPushButton;

namespace corvane {

class ActionNote;
class ControlCommand;

struct WindowContext;

// The bench's device number: a field and a button, shown only while a bench is on the link and
// usable only while nothing else has a hold on its settings. Renaming is asked about first, since
// the bench reboots and the link drops.
class DeviceIdCard : public SectionCard {
    Q_OBJECT

public:
    explicit DeviceIdCard(WindowContext& context, QWidget* parent = nullptr);
    ~DeviceIdCard() override;

    QLineEdit* field() const { return m_field; }
    QPushButton* setButton() const { return m_set; }
    QString note() const;
    // The confirmation on screen, if any.
    QuestionDialog* question() const { return m_question; }

private:
    void retranslate();
    void refresh();
    void submit();
    // Whether the bench was told the number: the operator is asked first.
    QCoro::Task<bool> rename(int number);

    WindowContext& m_context;
    QWidget* m_row;
    QLabel* m_label;
    QLineEdit* m_field;
    QPushButton* m_set;
    ActionNote* m_note;
    bool m_busy = false;
    QPointer<QuestionDialog> m_question;
    ControlCommand* m_renaming;
};

} // namespace corvane
