#pragma once

#include "ui/theme/icon_glyph.h"

#include <QColor>
#include <QWidget>

class QLabel;

namespace corvane {

// A status line in a dock: a 16 px icon and one line of text in one colour, cut with an
// ellipsis when it does not fit (the whole text is then in the tooltip), and an optional
// control at the end.
class DockLine : public QWidget {
    Q_OBJECT

public:
    static constexpr int iconSize = 16;

    DockLine(IconGlyph glyph, const QColor& colour, const QString& text,
             QWidget* trailing = nullptr, QWidget* parent = nullptr);

    void set(IconGlyph glyph, const QColor& colour, const QString& text);
    QString text() const { return m_fullText; }
    // The text as shown now, ellipsised to the room it has.
    QString shownText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    QLabel* m_icon;
    QLabel* m_text;
    QColor m_colour;
    QString m_fullText;
};

} // namespace corvane
