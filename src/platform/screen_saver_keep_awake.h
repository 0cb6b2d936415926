#pragma once

#include "keep_awake.h"

#include <memory>
#include <optional>

#include <QObject>
#include <QString>

class QDBusConnection;
class QDBusPendingCallWatcher;

namespace corvane {

// Keeps the display awake through the desktop's screen saver service on the session bus
// (org.freedesktop.ScreenSaver: Inhibit gives a cookie, UnInhibit hands it back). Calls never
// block: a release that comes before the service has answered the hold gives the cookie
// back as soon as it arrives. Without a session bus or the service nothing is held, and that
// is said once in the log, not at every arming. Going away gives back what is held; a hold
// the service has not answered yet is dropped by the service itself when this process
// leaves the bus.
class ScreenSaverKeepAwake final : public QObject, public KeepAwake {
    Q_OBJECT

public:
    static constexpr const char* serviceName = "org.freedesktop.ScreenSaver";
    static constexpr const char* objectPath = "/org/freedesktop/ScreenSaver";
    static constexpr const char* interfaceName = "org.freedesktop.ScreenSaver";

    // `application` and `reason` are what the desktop lists for the hold. On the session bus,
    // or on the bus given.
    ScreenSaverKeepAwake(QString application, QString reason, QObject* parent = nullptr);
    ScreenSaverKeepAwake(const QDBusConnection& bus, QString application, QString reason,
                         QObject* parent = nullptr);
    ~ScreenSaverKeepAwake() override;

    void hold() override;
    void release() override;

    // The service has granted a hold that is not given back yet.
    bool isHeld() const { return m_cookie.has_value(); }
    // A hold has been asked for and the service has not answered yet.
    bool isAsking() const { return m_pending != nullptr; }

private:
    void sendInhibit();
    void onInhibitAnswer(QDBusPendingCallWatcher* watcher);
    void sendUnInhibit(quint32 cookie);
    void noteUnavailable(const QString& why);

    std::unique_ptr<QDBusConnection> m_bus;
    QString m_application;
    QString m_reason;
    bool m_wanted = false;
    std::optional<quint32> m_cookie;
    QDBusPendingCallWatcher* m_pending = nullptr;
    bool m_unavailableNoted = false;
};

} // namespace corvane
