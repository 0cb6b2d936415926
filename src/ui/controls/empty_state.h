#pragma once

#include "ui/theme/icon_glyph.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace corvane {

// What a page shows when it has nothing to show yet: a dimmed icon, a title, a muted message
// and, when given, the button that gets something there. Centred, at most 380 px wide.
class EmptyState : public QWidget {
    Q_OBJECT

public:
    static constexpr int maxContentWidth = 380;
    static constexpr int iconSize = 34;

    EmptyState(IconGlyph glyph, const QString& title, const QString& message,
               QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setMessage(const QString& message);
    // The optional action under the message; the block takes it over. Null removes it.
    void setButton(QPushButton* button);
    QPushButton* button() const { return m_button; }
    QString title() const;
    QString message() const;

private:
    QLabel* m_icon;
    QLabel* m_title;
    QLabel* m_message;
    QPushButton* m_button = nullptr;
    QWidget* m_column;
};

} // namespace corvane
