#pragma once

#include "ui/theme/icon_glyph.h"

#include <QColor>
#include <QWidget>

class QLabel;

namespace corvane {

// Where the draft stands, on the left of the profile dock: a 16 px icon and the text in one
// colour, wrapped rather than cut when the dock is narrow, and an optional control after it.
class StatusLine : public QWidget {
    Q_OBJECT

public:
    static constexpr int iconSize = 16;
    static constexpr int gap = 8;

    explicit StatusLine(QWidget* trailing, QWidget* parent = nullptr);

    void set(IconGlyph glyph, const QColor& colour, const QString& text);
    QString text() const;
    // The width the text takes on one line, with the icon and the control.
    int oneLineWidth() const;

private:
    QLabel* m_icon;
    QLabel* m_text;
    QWidget* m_trailing;
    QColor m_colour;
};

} // namespace corvane
