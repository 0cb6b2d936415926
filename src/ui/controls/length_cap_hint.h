#pragma once

#include <QLabel>

class QLineEdit;

namespace corvane {

// The line under a text field that says why the field takes no more: the field is capped at
// `cap` characters, and the hint shows while its text is that long, so the operator knows the
// stop is meant. The owner sets the words, in the window's language. It is made inside its
// parent, so showing it never opens a window of its own.
class LengthCapHint : public QLabel {
    Q_OBJECT

public:
    LengthCapHint(QLineEdit& field, int cap, QWidget& parent);

private:
    void follow(const QString& text);

    int m_cap;
};

} // namespace corvane
