#pragma once

#include <QWidget>

class QLabel;

namespace corvane {

// One fact on a card: its label on the left, muted, and its value on the right. A long value
// wraps under its own column rather than pushing the label away.
class FactRow : public QWidget {
    Q_OBJECT

public:
    FactRow(const QString& label, const QString& value, QWidget* parent = nullptr);

    void set(const QString& label, const QString& value);
    QString label() const;
    QString value() const;

private:
    QLabel* m_label;
    QLabel* m_value;
};

} // namespace corvane
