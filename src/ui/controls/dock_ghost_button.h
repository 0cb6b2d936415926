#pragma once

#include "ui/theme/icon_glyph.h"

#include <QWidget>

namespace corvane {

// Holds the place of an action that this stage does not offer: a disabled-looking 172 × 36
// button that does nothing and takes no focus.
class DockGhostButton : public QWidget {
    Q_OBJECT

public:
    static constexpr int fixedWidth = 172;
    static constexpr int fixedHeight = 36;

    DockGhostButton(IconGlyph glyph, const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    IconGlyph m_glyph;
    QString m_caption;
};

} // namespace corvane
