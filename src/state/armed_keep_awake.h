#pragma once

#include <QObject>

namespace corvane {

class AppState;
class KeepAwake;

// Keeps the display awake while the motor is armed on a connected bench: the operator is
// watching it turn, often without touching the computer. Released when the motor is disarmed,
// when the link goes (nothing on the screen moves then) and when this goes, as at quitting.
class ArmedKeepAwake : public QObject {
    Q_OBJECT

public:
    // Both must outlive this.
    ArmedKeepAwake(AppState& state, KeepAwake& keepAwake, QObject* parent = nullptr);
    ~ArmedKeepAwake() override;

    bool isHolding() const { return m_holding; }

private:
    void follow();

    AppState& m_state;
    KeepAwake& m_keepAwake;
    bool m_holding = false;
};

} // namespace corvane
