#pragma once

#include "app_tab.h"
#include "tab_lock.h"
#include "ui/theme/theme_fonts.h"

#include <optional>

#include <QAbstractButton>

namespace corvane {

// One tab of the rail (icon only) or of the bottom bar (icon over the short label). Selected:
// the filled icon in the accent colour on a tinted, bordered ground. Closed: the icon dimmed,
// a click does nothing and the tooltip gives the lock's reason.
class TabButton : public QAbstractButton {
    Q_OBJECT

public:
    enum class Shape { rail, bottom };

    TabButton(AppTab tab, Shape shape, QWidget* parent = nullptr);

    AppTab tab() const { return m_tab; }
    // The texts in the window's language and where the tab stands.
    void setState(const S& s, bool selected, std::optional<TabShut> lock);
    bool selected() const { return m_selected; }
    std::optional<TabShut> lock() const { return m_lock; }

    // The short label's size in the bottom bar, which sets one size for all its tabs. It
    // shrinks no further than the theme's smallest text: past that the label is cut, and the
    // tooltip and the accessible name still give the whole name.
    static constexpr int largestLabelSize = 12;
    static constexpr int smallestLabelSize = int(ThemeFonts::smallestTextSize);
    void setLabelPixelSize(int size);
    int labelPixelSize() const { return m_labelPixelSize; }
    int labelWidth() const;
    // The largest size from the largest down to the smallest at which `label` fits `width`.
    static int fittingLabelSize(const QString& label, int width);
    const QString& shortLabel() const { return m_shortLabel; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // A closed tab carries a small padlock on its icon, so the lock reads without a tooltip.
    void paintLockBadge(QPainter& painter, const QRectF& icon) const;

    AppTab m_tab;
    Shape m_shape;
    bool m_selected = false;
    std::optional<TabShut> m_lock;
    QString m_shortLabel;
    bool m_hovered = false;
    int m_labelPixelSize = largestLabelSize;
};

} // namespace corvane
