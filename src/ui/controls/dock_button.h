#pragma once

#include "ui/theme/icon_glyph.h"

#include <QAbstractButton>
#include <QColor>

namespace corvane {

// A 36 px dock button with an icon and a caption in one colour: outlined in that colour, or
// filled with its wash (the look of the dock's primary action).
class DockButton : public QAbstractButton {
    Q_OBJECT

public:
    enum class Look { outlined, filled };

    static constexpr int fixedHeight = 36;
    static constexpr int iconSize = 18;

    DockButton(IconGlyph glyph, const QString& caption, const QColor& colour,
               Look look = Look::outlined, QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    void setColour(const QColor& colour);
    void setGlyph(IconGlyph glyph);
    QColor colour() const { return m_colour; }
    Look look() const { return m_look; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    IconGlyph m_glyph;
    QColor m_colour;
    Look m_look;
};

} // namespace corvane
