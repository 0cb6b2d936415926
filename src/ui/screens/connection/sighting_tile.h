#pragma once

#include "state/scan_sighting.h"

#include <QDateTime>
#include <QWidget>

class QLabel;

namespace corvane {

class ElidedLabel;
class ProgressRing;
class S;
class SignalBars;

// One device heard on the air: what it is, how fresh, how strong. A click, Enter or Space
// asks to connect to it, unless the tile is told to hold still while a link is being opened.
class SightingTile : public QWidget {
    Q_OBJECT

public:
    explicit SightingTile(QWidget* parent = nullptr);

    // `now` is the scan's own time, against which the sighting's age is measured.
    void setSighting(const S& s, const ScanSighting& sighting, const QDateTime& now,
                     bool connecting);
    // While a link is being opened no tile reacts.
    void setResponsive(bool responsive);

    const ScanSighting& sighting() const { return m_sighting; }
    QString title() const;
    QString subtitle() const;
    bool isStale() const { return m_stale; }
    // The signal bars on show, or none while connecting.
    const SignalBars* signalBars() const;

signals:
    void activated(const corvane::ScanSighting& sighting);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void activate();

    ScanSighting m_sighting;
    bool m_stale = false;
    bool m_connecting = false;
    bool m_responsive = true;
    bool m_hovered = false;
    QLabel* m_icon;
    ElidedLabel* m_title;
    QLabel* m_subtitle;
    ProgressRing* m_ring;
    SignalBars* m_bars;
    QLabel* m_chevron;
};

} // namespace corvane
