#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace corvane {

// One parameter of a program: its label, a text field with the unit after it, and under it
// either the allowed range or, when the typed text cannot be used, why.
class ParamField : public QWidget {
    Q_OBJECT

public:
    explicit ParamField(QWidget* parent = nullptr);

    void setLabel(const QString& label);
    void setUnit(const QString& unit);
    void setRangeHint(const QString& hint);
    // Whole numbers only: the field takes digits and a leading minus sign.
    void setWholeNumbers(bool whole);
    // Replaces the text as if it had been typed fresh: the cursor goes back to its start.
    void setText(const QString& text);
    // None shows the range hint again.
    void setError(const QString& error);

    QString text() const;
    QString error() const;
    QString label() const;
    QLineEdit* edit() const { return m_edit; }
    QLabel* unitLabel() const { return m_unit; }
    QLabel* helperLabel() const { return m_helper; }

signals:
    // The operator changed the text (not setText).
    void edited(const QString& text);

private:
    void showHelper();

    QLabel* m_label;
    QLineEdit* m_edit;
    QLabel* m_unit;
    QLabel* m_helper;
    QString m_hint;
    QString m_error;
};

} // namespace corvane
