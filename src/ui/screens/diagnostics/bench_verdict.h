#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace corvane {

class BenchHealth;
class S;

// The bench's self-test in one row: an icon and a verdict in the verdict's colour, a grey
// line under it counting what is missing or raised, and optionally a button to the
// diagnostics page.
class BenchVerdict : public QWidget {
    Q_OBJECT

public:
    explicit BenchVerdict(QWidget* parent = nullptr);

    void setHealth(const S& s, const BenchHealth& health);
    void setDiagnosticsButtonShown(bool shown);

    QString verdict() const;
    QString line() const;
    QPushButton* diagnosticsButton() const { return m_button; }

signals:
    void diagnosticsRequested();

private:
    QLabel* m_icon;
    QLabel* m_verdict;
    QLabel* m_line;
    QPushButton* m_button;
};

} // namespace corvane
