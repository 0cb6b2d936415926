#pragma once

#include "domain/profile_field.h"

#include <QWidget>

class QLabel;
class QLineEdit;

namespace corvane {

// One number of a profile: its label, a text field with the unit after it, and under it the
// field's message when the typed text cannot be used, otherwise its helper line. A
// whole-number field takes digits only, the others digits and a point.
class NumberField : public QWidget {
    Q_OBJECT

public:
    explicit NumberField(const ProfileField& field, QWidget* parent = nullptr);

    const ProfileField& field() const { return m_field; }
    void setLabel(const QString& label, const QString& unit);
    void setHelper(const QString& helper);
    // None shows the helper line again.
    void setError(const std::optional<QString>& error);
    // Replaces the text without it counting as an edit.
    void setText(const QString& text);
    void setEditable(bool editable);

    QString text() const;
    QString label() const;
    QString helperText() const;
    QLineEdit* edit() const { return m_edit; }

signals:
    void edited(const QString& text);

private:
    void showHelper();

    const ProfileField& m_field;
    QLabel* m_label;
    QLineEdit* m_edit;
    QLabel* m_unit;
    QLabel* m_helper;
    QString m_hint;
    std::optional<QString> m_error;
};

} // namespace corvane
