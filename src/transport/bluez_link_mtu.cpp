/*
 * Asks BlueZ over the system bus for all its objects, finds the device by address, then reads the
 * MTU from a characteristic below that device's path. Each step that yields nothing ends in an
 * absent result and not an exception. On other platforms the function is a stub that returns the
 * same absent result.
 */
#include "bluez_link_mtu.h"

#ifdef Q_OS_LINUX

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QLoggingCategory>
#include <QMap>
#include <QVariantMap>

namespace corvane {

namespace {

Q_LOGGING_CATEGORY(lcBluezMtu, "corvane.transport.ble.mtu", QtInfoMsg)

// The service answers at once when it is there; the link is open by now.
constexpr int replyDeadlineMs = 5'000;
constexpr int minimumMtu = 23;
constexpr int maximumMtu = 517;

using Interfaces = QMap<QString, QVariantMap>;
using ManagedObjects = QMap<QDBusObjectPath, Interfaces>;

ManagedObjects managedObjectsOf(const QVariant& reply)
{
    ManagedObjects objects;
    // A reply of another shape yields an empty map. The signature is tested first because
    // extraction assumes exactly this nesting: object path, interface name, property name, value.
    const QDBusArgument argument = reply.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("a{oa{sa{sv}}}"))
        return objects;
    argument >> objects;
    return objects;
}

} // namespace

std::optional<int> bluezLinkMtu(const QString& deviceAddress)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return std::nullopt;
    const QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.bluez"), QStringLiteral("/"),
        QStringLiteral("org.freedesktop.DBus.ObjectManager"), QStringLiteral("GetManagedObjects"));
    // Blocks the calling thread until the reply comes, for at most replyDeadlineMs.
    const QDBusMessage reply = bus.call(call, QDBus::Block, replyDeadlineMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        qCDebug(lcBluezMtu) << "no object list from the Bluetooth service:" << reply.errorMessage();
        return std::nullopt;
    }
    const ManagedObjects objects = managedObjectsOf(reply.arguments().constFirst());

    QString devicePath;
    for (auto object = objects.cbegin(); object != objects.cend(); ++object) {
        const QVariantMap device = object->value(QStringLiteral("org.bluez.Device1"));
        if (device.value(QStringLiteral("Address"))
                .toString()
                .compare(deviceAddress, Qt::CaseInsensitive) == 0) {
            // The closing slash limits the prefix test below to children: "/a/dev_1/" matches
            // "/a/dev_1/service" but neither the device itself nor "/a/dev_12".
            devicePath = object.key().path() + QLatin1Char('/');
            break;
        }
    }
    // Still empty when no device matched; going on would make every path pass the prefix test.
    if (devicePath.size() <= 1)
        return std::nullopt;
    // Every characteristic of the link carries the same figure.
    for (auto object = objects.cbegin(); object != objects.cend(); ++object) {
        if (!object.key().path().startsWith(devicePath))
            continue;
        const QVariant mtu = object->value(QStringLiteral("org.bluez.GattCharacteristic1"))
                                 .value(QStringLiteral("MTU"));
        // Stays false when the object has no such interface or property, so the search moves on. A
        // figure outside 23 to 517 is passed over in the same way.
        bool ok = false;
        const int value = mtu.toInt(&ok);
        if (ok && value >= minimumMtu && value <= maximumMtu)
            return value;
    }
    return std::nullopt;
}

} // namespace corvane

#else

namespace corvane {

std::optional<int> bluezLinkMtu(const QString&)
{
    return std::nullopt;
}

} // namespace corvane

#endif
