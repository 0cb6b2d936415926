#pragma once

#include "platform/clock.h"

#include <functional>

#include <QWidget>

namespace corvane {

class S;
struct WindowContext;

// Arms only after a deliberate hold: pressing (the mouse, or Space while focused) fills a red
// band from the left over the duration, and only a full fill calls back, once; letting go
// early runs the fill back from where it was. Time comes from the window's clock, and key
// auto-repeat neither restarts nor ends a hold.
class HoldToArm : public QWidget {
    Q_OBJECT

public:
    using Text = std::function<QString(const S&)>;

    static constexpr int fixedHeight = 36;
    static constexpr qint64 defaultDurationMs = 1200;
    // A band let go of runs back four times as fast as it filled.
    static constexpr int returnSpeedup = 4;

    // Without a label or tooltip the defaults are used.
    HoldToArm(WindowContext& context, std::function<void()> onArm,
              qint64 durationMs = defaultDurationMs, Text label = {}, Text tooltip = {},
              QWidget* parent = nullptr);

    // 0 to 1: how much of the hold is done.
    double fill() const;
    bool isHolding() const { return m_holding; }
    QString label() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void press();
    void release();
    void complete();
    void retranslate();
    void tick();

    WindowContext& m_context;
    std::function<void()> m_onArm;
    qint64 m_durationMs;
    Text m_label;
    Text m_tooltip;
    bool m_holding = false;
    // Where the fill was when it last changed direction, and when.
    double m_fillFrom = 0;
    qint64 m_sinceMs = 0;
    Timer m_completion;
    Timer m_frames;
};

} // namespace corvane
