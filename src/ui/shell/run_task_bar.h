#pragma once

#include "platform/clock.h"
#include "run_bar_view.h"

#include <QWidget>

class QLabel;
class QToolButton;

namespace corvane {

class ElidedLabel;
struct WindowContext;

// The strip above every tab while the motor is armed or a run is shown: the run's status icon
// and colour, its title (a tap goes to the tab that drives it) with what it is doing, from
// 480 px of its own width the time it has run, Dismiss once it has ended with the motor down,
// Stop while the motor is armed, and the run's progress as a line along the bottom. It folds
// away when there is nothing to show. Changes are gathered and shown at most once a frame: a
// recording run moves with every sample, and the bar follows the live feed's batches, never
// the samples themselves. Its height moves by the injected clock, so tests take it step by
// step.
class RunTaskBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int contentHeight = 40;
    static constexpr int lineHeight = 2;
    static constexpr int openHeight = contentHeight + lineHeight;
    static constexpr qint64 foldMs = 200;
    static constexpr qint64 frameMs = 16;
    // One pass of the indeterminate line's moving segment.
    static constexpr qint64 sweepMs = 1400;

    explicit RunTaskBar(WindowContext& context, QWidget* parent = nullptr);
    ~RunTaskBar() override;

    // What the bar shows now; `open` is where its height is going.
    const RunBarView& view() const { return m_view; }
    QToolButton& titleButton() const { return *m_title; }
    ElidedLabel& detailLabel() const { return *m_detail; }
    QLabel& timingLabel() const { return *m_timing; }
    QToolButton& dismissButton() const { return *m_dismiss; }
    QToolButton& stopButton() const { return *m_stop; }
    // How many times the bar has taken the state's values in.
    int refreshCount() const { return m_refreshes; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void scheduleRefresh();
    void refresh();
    void retranslate();
    void fold(bool open);
    void foldStep();
    void followIndeterminate();

    WindowContext& m_context;
    QLabel* m_icon;
    QToolButton* m_title;
    ElidedLabel* m_detail;
    QLabel* m_timing;
    QToolButton* m_dismiss;
    QToolButton* m_stop;
    RunBarView m_view;
    int m_refreshes = 0;
    bool m_built = false;
    std::optional<qint64> m_lastRefreshMs;
    Timer m_refresh;

    int m_height = 0;
    int m_foldFrom = 0;
    qint64 m_foldStartMs = 0;
    Timer m_folding;
    Timer m_sweep;
};

} // namespace corvane
