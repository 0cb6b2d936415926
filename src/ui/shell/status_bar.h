#pragma once

#include <QWidget>

class QToolButton;

namespace corvane {

class ControlCommand;
class ProgressRing;
class StatusDot;
class StatusItem;
struct WindowContext;

// The 38 px strip at the top of the shell: a dot for where the bench stands, the bench, and
// from 560 px of its own width the active profile and the chosen program, from 860 px the
// test's name, from 1100 px the archive's state (at any width while the archive is
// unreachable or reports wait for it); each item goes to its tab. While a bench is connected a
// button at the right end leaves it, asking first when the motor is armed or a program runs.
class StatusBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int barHeight = 38;
    // The bar's own widths at which items join.
    static constexpr int profileWidth = 560;
    static constexpr int testWidth = 860;
    static constexpr int archiveWidth = 1100;

    explicit StatusBar(WindowContext& context, QWidget* parent = nullptr);
    ~StatusBar() override;

    StatusDot& dot() const { return *m_dot; }
    StatusItem& benchItem() const { return *m_bench; }
    StatusItem& profileItem() const { return *m_profile; }
    StatusItem& programItem() const { return *m_program; }
    StatusItem& testItem() const { return *m_test; }
    StatusItem& archiveItem() const { return *m_archive; }
    QToolButton& disconnectButton() const { return *m_disconnect; }
    // The link is shown closing: the operator has agreed to leave (when asked).
    bool isDisconnecting() const { return m_showsClosing; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void applyWidth();
    void disconnectBench();

    WindowContext& m_context;
    StatusDot* m_dot;
    StatusItem* m_bench;
    QWidget* m_profileDivider;
    StatusItem* m_profile;
    QWidget* m_programDivider;
    StatusItem* m_program;
    QWidget* m_testDivider;
    StatusItem* m_test;
    QWidget* m_archiveDivider;
    StatusItem* m_archive;
    QToolButton* m_disconnect;
    ProgressRing* m_ring;
    bool m_showsClosing = false;
    // Disconnect was pressed: the operator is perhaps being asked, then the link closes.
    ControlCommand* m_leaving;
};

} // namespace corvane
