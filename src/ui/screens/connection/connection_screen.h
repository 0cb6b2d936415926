#pragma once

#include "ui/shell/question_dialog.h"

#include <optional>

#include <QPointer>
#include <QString>
#include <QWidget>
#include <qcoro/qcorotask.h>

namespace corvane {

class ConnectedCard;
class ControlCommand;
class DeviceIdCard;
class FirmwareUpdateCard;
class HistoryCard;
class LinkDetailsCard;
class PassthroughCard;

class ScanCard;
class ScanResultsModel;
class SelfTestCard;
class TwoPane;
struct ScanSighting;
struct WindowContext;

// The device tab: finding a bench and connecting to it, then the link, the bench's device
// number, its self-test, the ESC passthrough and the benches connected before. Scans from the
// start unless a bench is already on the link, stops scanning to connect, and scans again
// after a failed connection or a disconnection made here.
class ConnectionScreen : public QWidget {
    Q_OBJECT

public:
    enum class LinkWork { none, connecting, disconnecting };

    explicit ConnectionScreen(WindowContext& context, QWidget* parent = nullptr);
    ~ConnectionScreen() override;

    LinkWork linkWork() const { return m_linkWork; }
    ScanCard* scanCard() const { return m_scan; }
    ConnectedCard* connectedCard() const { return m_connected; }
    LinkDetailsCard* linkDetailsCard() const { return m_linkDetails; }
    DeviceIdCard* deviceIdCard() const { return m_deviceId; }
    SelfTestCard* selfTestCard() const { return m_selfTest; }
    PassthroughCard* passthroughCard() const { return m_passthrough; }
    FirmwareUpdateCard* firmwareCard() const { return m_firmware; }
    HistoryCard* historyCard() const { return m_history; }
    TwoPane* panes() const { return m_panes; }
    // The question about a device that is not a bench, while it is on screen.
    QuestionDialog* question() const { return m_question; }

private:
    void refresh();
    bool busy() const;
    void connectTo(const ScanSighting& sighting);
    // Whether to go on; asks first when the device does not look like a bench.
    QCoro::Task<bool> connectingTo(ScanSighting sighting);
    void disconnectFromBench();

    WindowContext& m_context;
    ScanResultsModel* m_model;
    LinkWork m_linkWork = LinkWork::none;
    ScanCard* m_scan;
    ConnectedCard* m_connected;
    LinkDetailsCard* m_linkDetails;
    DeviceIdCard* m_deviceId;
    SelfTestCard* m_selfTest;
    PassthroughCard* m_passthrough;
    FirmwareUpdateCard* m_firmware;
    HistoryCard* m_history;
    TwoPane* m_panes;
    QPointer<QuestionDialog> m_question;
    ControlCommand* m_connecting;
    ControlCommand* m_disconnecting;
};

} // namespace corvane
