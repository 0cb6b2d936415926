#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

namespace corvane {

// A button caption: one line, never wrapped; when it does not fit, the type shrinks (to 70 %
// at least, and never below the theme's smallest text) and only then is the end cut with an
// ellipsis.
class DockButtonLabel : public QWidget {
    Q_OBJECT

public:
    static constexpr double smallestScale = 0.7;

    struct Fitted {
        QFont font;
        QString text;
    };
    // The font and text that draw `text` within `width` as described above.
    static Fitted fit(const QFont& font, const QString& text, int width);

    explicit DockButtonLabel(const QString& text, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    void setColour(const QColor& colour);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QColor m_colour;
};

} // namespace corvane
