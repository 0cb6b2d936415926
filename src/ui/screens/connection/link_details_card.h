#pragma once

#include "ui/controls/section_card.h"

class QLabel;

namespace corvane {

class SignalBars;
struct WindowContext;

// Where the link stands, what is on it and how well it hears the bench.
class LinkDetailsCard : public SectionCard {
    Q_OBJECT

public:
    explicit LinkDetailsCard(WindowContext& context, QWidget* parent = nullptr);

    QString status() const;
    QString device() const;
    QString firmware() const;
    QString signal() const;
    const SignalBars& signalBars() const { return *m_bars; }

private:
    void refresh();

    WindowContext& m_context;
    QLabel* m_statusLabel;
    QLabel* m_deviceLabel;
    QLabel* m_firmwareLabel;
    QLabel* m_signalLabel;
    QLabel* m_status;
    QLabel* m_device;
    QLabel* m_firmware;
    QLabel* m_signal;
    SignalBars* m_bars;
};

} // namespace corvane
