/*
 * Words the link's status line and the errors shown to the operator. The status line weighs two
 * inputs: the state of the Bluetooth adapter speaks first while there is no link or attempt at
 * one, and the link's own status speaks otherwise. Errors are mapped by kind, with the detail
 * string filling "%1" where the sentence has a place for it.
 */
#include "session_texts.h"

#include "connection_texts.h"

#include <optional>

namespace corvane {

namespace {

// What keeps the link from being opened at all; none when the adapter can be used.
std::optional<QString> adapterHindrance(const S& s, BluetoothState adapter)
{
    // The switch names its states and has no default, so a compiler that warns about unhandled
    // enumerators can point here when a state is added.
    switch (adapter) {
    case BluetoothState::unsupported:
        return scanNoAdapter(s);
    case BluetoothState::unauthorized:
        return scanNotAllowed(s);
    case BluetoothState::poweredOff:
        return scanBluetoothOff(s);
    case BluetoothState::unknown:
        // An unknown state counts as a hindrance too, so the line does not claim Bluetooth is
        // ready before the adapter has reported.
        return scanAdapterRestarting(s);
    case BluetoothState::poweredOn:
        break;
    }
    return std::nullopt;
}

} // namespace

QString sessionStatusText(const S& s, ConnectionStatus status, const QString& detail,
                          BluetoothState adapter)
{
    // Failed is left out on purpose of meaning: its reason is still worth reading, so an adapter
    // problem does not replace it.
    const bool linkless =
        status == ConnectionStatus::idle || status == ConnectionStatus::disconnected;
    // The hindrance is worked out for any status but used just when linkless. Disconnected with
    // the adapter off gives the Bluetooth-off text, while connecting with the adapter off still
    // reads "Connecting to …".
    if (const std::optional<QString> hindrance = adapterHindrance(s, adapter);
        linkless && hindrance)
        return *hindrance;
    // What `detail` holds depends on the status: the peer while connecting or connected, the
    // reason after a failure, the new ID while setting one. Disconnected and idle ignore it.
    switch (status) {
    case ConnectionStatus::connecting:
        return s.text(QT_TRANSLATE_NOOP3("S", "Connecting to %1…", "link status")).arg(detail);
    case ConnectionStatus::connected:
        return s.text(QT_TRANSLATE_NOOP3("S", "Connected to %1", "link status")).arg(detail);
    case ConnectionStatus::failed:
        return s.text(QT_TRANSLATE_NOOP3("S", "Connection failed: %1", "link status")).arg(detail);
    case ConnectionStatus::disconnected:
        return s.text(QT_TRANSLATE_NOOP3("S", "Device disconnected.", "link status"));
    case ConnectionStatus::settingId:
        return s
            .text(QT_TRANSLATE_NOOP3("S", "Setting device ID to %1… Reconnect to see the new name.",
                                     "link status"))
            .arg(detail);
    case ConnectionStatus::idle:
        // Idle gets here only when the adapter is powered on, as other adapter states have
        // returned above; that is what lets the text below say Bluetooth is ready.
        break;
    }
    return s.text(QT_TRANSLATE_NOOP3("S", "Bluetooth ready. Click a bench in the list to connect.",
                                     "link status"));
}

QString operatorErrorText(const S& s, const OperatorError& error)
{
    using Kind = OperatorError::Kind;
    switch (error.kind) {
    case Kind::notConnected:
        return s.text(QT_TRANSLATE_NOOP3("S", "Not connected", "operator error"));
    case Kind::disconnected:
        return s.text(QT_TRANSLATE_NOOP3("S", "Disconnected", "operator error"));
    case Kind::linkTimeout:
        // The 30 seconds are part of the sentence, not taken from the error, so the text has to be
        // edited by hand if the timeout changes.
        return s.text(QT_TRANSLATE_NOOP3("S", "Bench did not answer within 30s", "operator error"));
    case Kind::link:
        return s.text(QT_TRANSLATE_NOOP3("S", "Link error: %1", "operator error"))
            .arg(error.detail);
    case Kind::benchRefused:
        return s.text(QT_TRANSLATE_NOOP3("S", "The bench refused: %1", "operator error"))
            .arg(error.detail);
    // This kind and the next both leave the outcome open, since the ID may have been written
    // before the answer was lost. They differ in whether the link dropped or the bench stayed
    // silent, and the detail must hold the new ID.
    case Kind::deviceIdUnconfirmedLinkLost:
        return s
            .text(QT_TRANSLATE_NOOP3("S",
                                     "Device disconnected. The bench may or may not have taken "
                                     "device ID %1 — reconnect to see the name it advertises.",
                                     "operator error: %1 is the new device number"))
            .arg(error.detail);
    case Kind::deviceIdUnconfirmedNoAnswer:
        return s
            .text(QT_TRANSLATE_NOOP3("S",
                                     "The bench did not answer. It may or may not have taken "
                                     "device ID %1 — reconnect to see the name it advertises.",
                                     "operator error: %1 is the new device number"))
            .arg(error.detail);
    case Kind::invalidValue:
        return s.text(QT_TRANSLATE_NOOP3("S", "Not accepted: %1", "operator error"))
            .arg(error.detail);
    case Kind::firmwareUpload:
        return s.text(QT_TRANSLATE_NOOP3("S", "Firmware update failed: %1", "operator error"))
            .arg(error.detail);
    case Kind::file:
        return s.text(QT_TRANSLATE_NOOP3("S", "File error: %1", "operator error"))
            .arg(error.detail);
    case Kind::disarmUnconfirmed:
        // The detail is not shown here; the sentence is kept to the motor's state and what to do
        // about it.
        return s.text(QT_TRANSLATE_NOOP3("S",
                                         "The bench did not confirm the disarm: the motor is "
                                         "still armed. Disarm again, or switch the bench off.",
                                         "operator error"));
    case Kind::other:
        // Leaves the switch for the general sentence below, which shows the detail so that an
        // unclassified error still tells the operator something.
        break;
    }
    return s.text(QT_TRANSLATE_NOOP3("S", "Something went wrong: %1", "operator error"))
        .arg(error.detail);
}

} // namespace corvane
