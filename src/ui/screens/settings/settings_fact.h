#pragma once

#include <QWidget>

class QLabel;

namespace corvane {

class ElidedLabel;

// One fact of the settings tab: its label on the left, muted, and its value on the right on
// one line, cut short with an ellipsis (the whole value then in its tooltip) rather than
// wrapped.
class SettingsFact : public QWidget {
    Q_OBJECT

public:
    explicit SettingsFact(QWidget* parent = nullptr);

    void set(const QString& label, const QString& value);
    // Where a long value gives way: a path keeps both its ends.
    void setElideMode(Qt::TextElideMode mode);
    QString label() const;
    QString value() const;

private:
    QLabel* m_label;
    ElidedLabel* m_value;
};

} // namespace corvane
