#pragma once

#include <array>
#include <functional>
#include <optional>

#include <QList>
#include <QString>
#include <QWidget>

class QGridLayout;
class QToolButton;

namespace corvane {

class ThrottleBar;
struct WindowContext;

// What the throttle control shows and allows, from the application state.
struct ThrottleInputs {
    bool enabled = false;
    // The profile's arm throttle: the least the motor is ever driven at while armed.
    double floor = 0;
    // What the state holds as commanded.
    double current = 0;
    int raw = 0;
    // Why it is locked, in the operator's language; none reads as a plain lock.
    std::optional<QString> reason;
};

// The throttle by hand: the bar (tap, drag, arrow keys, the wheel) and the adjusters (back to
// the floor, and steps of 5 and 0.5). A chosen value is pending until the state shows it, and
// the bar reads amber meanwhile; it is dropped the moment the state's value changes or the
// control is locked, so the bar never claims a throttle the bench did not take.
class ThrottleControl : public QWidget {
    Q_OBJECT

public:
    using Change = std::function<void(double percent)>;

    // At least this wide the adjusters sit beside the bar, else under it.
    static constexpr int breakpoint = 470;
    static constexpr std::array<double, 4> steps{-5, -0.5, 0.5, 5};
    // Within this the state is taken to show what was chosen.
    static constexpr double settledWithin = 0.05;

    ThrottleControl(WindowContext& context, Change onChange, QWidget* parent = nullptr);

    void setInputs(const ThrottleInputs& inputs);
    const ThrottleInputs& inputs() const { return m_inputs; }

    std::optional<double> pending() const { return m_pending; }
    double displayed() const;
    bool inFlight() const;
    bool isSideBySide() const { return m_sideBySide; }

    ThrottleBar& bar() const { return *m_bar; }
    QToolButton& resetButton() const { return *m_reset; }
    // In the order of `steps`.
    const QList<QToolButton*>& stepButtons() const { return m_steps; }

    // "−0.5", "+5": the sign and the size without a trailing ".0".
    static QString stepLabel(double step);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void send(double percent);
    void dragTo(double fraction);
    double atFraction(double fraction) const;
    void refresh();
    void arrange(bool sideBySide);

    WindowContext& m_context;
    Change m_onChange;
    ThrottleInputs m_inputs;
    std::optional<double> m_pending;
    ThrottleBar* m_bar;
    QToolButton* m_reset;
    QList<QToolButton*> m_steps;
    QWidget* m_adjusters;
    QGridLayout* m_grid;
    bool m_sideBySide = false;
    bool m_arranged = false;
};

} // namespace corvane
