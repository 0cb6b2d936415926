#pragma once

#include <QWidget>

class QLabel;

namespace corvane {

// How one checked item of the bench stands.
enum class FlagState {
    ok,         // green, check mark; the label steps back
    fault,      // red, exclamation
    caution,    // amber, exclamation
    notReached, // grey, dash; never tried, so the label steps back further
};

// One line of the diagnostics: a round mark in the state's colour and the item's label.
class DiagnosticFlag : public QWidget {
    Q_OBJECT

public:
    static constexpr int markSize = 18;

    DiagnosticFlag(FlagState state, const QString& label, QWidget* parent = nullptr);

    FlagState state() const { return m_state; }
    QString label() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FlagState m_state;
    QLabel* m_label;
};

} // namespace corvane
