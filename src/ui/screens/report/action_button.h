#pragma once

#include "ui/theme/icon_glyph.h"

#include <QPushButton>

class QLabel;

namespace corvane {

class ProgressRing;

// A dock button with an icon and a caption, and optionally a drop-down arrow after them.
// While busy the icon gives way to a small turning ring.
class ActionButton : public QPushButton {
    Q_OBJECT

public:
    ActionButton(IconGlyph glyph, bool dropDown = false, QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const;
    void setBusy(bool busy);
    bool isBusy() const { return m_busy; }
    ProgressRing* ring() const { return m_ring; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void paintIcons();

    IconGlyph m_glyph;
    bool m_busy = false;
    QLabel* m_icon;
    ProgressRing* m_ring;
    QLabel* m_caption;
    QLabel* m_arrow = nullptr;
};

} // namespace corvane
