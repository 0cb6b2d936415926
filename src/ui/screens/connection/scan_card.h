#pragma once

#include "ui/controls/section_card.h"

#include <map>
#include <optional>

#include <QList>
#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace corvane {

class ControlCommand;
class ProgressRing;
class ScanResultsModel;
class SightingTile;
class StatusDot;
struct ScanSighting;
struct WindowContext;

// Finding a bench: where the radio stands, the benches on the air, and on request every other
// device too. Follows the scan as it changes; what a tile asks for goes to whoever listens.
class ScanCard : public SectionCard {
    Q_OBJECT

public:
    ScanCard(WindowContext& context, ScanResultsModel& model, QWidget* parent = nullptr);
    ~ScanCard() override;

    // While a link is being opened to `deviceId` the card says so and no tile reacts.
    void setConnecting(std::optional<QString> deviceId);

    QToolButton* restartButton() const { return m_restart; }
    QString radioLine() const;
    QColor radioColour() const;
    QString benchesHeading() const;
    QPushButton* bluetoothOnButton() const { return m_bluetoothOn; }
    QPushButton* virtualBenchButton() const { return m_virtualBench; }
    QCheckBox* showEveryDevice() const { return m_everyDevice; }
    // The tiles on show, benches first.
    QList<SightingTile*> tiles() const;

signals:
    void tileActivated(const corvane::ScanSighting& sighting);

private:
    void retranslate();
    void refresh();
    void refreshRadioLine();
    void refreshTiles();
    void restart();
    void useVirtualBench();
    void turnBluetoothOn();

    WindowContext& m_context;
    ScanResultsModel& m_model;
    std::optional<QString> m_connecting;
    QToolButton* m_restart;
    QWidget* m_radio;
    StatusDot* m_dot;
    QLabel* m_radioText;
    QWidget* m_working;
    ProgressRing* m_ring;
    QLabel* m_workingText;
    QPushButton* m_bluetoothOn;
    QPushButton* m_virtualBench;
    QWidget* m_benches;
    QLabel* m_benchesHeading;
    QVBoxLayout* m_benchTiles;
    QCheckBox* m_everyDevice;
    QLabel* m_everyDeviceHint;
    QVBoxLayout* m_otherTiles;
    std::map<QString, SightingTile*> m_tiles;
    // The tab order last put in place: the controls in reading order.
    QList<QWidget*> m_readingOrder;
    ControlCommand* m_turningOn;
};

} // namespace corvane
