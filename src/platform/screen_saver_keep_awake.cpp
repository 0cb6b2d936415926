/*
 * Turns hold() and release() into asynchronous D-Bus calls. A request passes from asking, with
 * m_pending set, to held, with m_cookie set, or back to idle on an error. m_wanted records the
 * caller's latest wish, and onInhibitAnswer() checks it against the answer, because the wish may
 * have changed in the meantime.
 */
#include "screen_saver_keep_awake.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>

namespace corvane {

namespace {

Q_LOGGING_CATEGORY(lcKeepAwake, "corvane.platform.keepawake", QtInfoMsg)

QDBusMessage screenSaverCall(const char* method)
{
    return QDBusMessage::createMethodCall(QString::fromLatin1(ScreenSaverKeepAwake::serviceName),
                                          QString::fromLatin1(ScreenSaverKeepAwake::objectPath),
                                          QString::fromLatin1(ScreenSaverKeepAwake::interfaceName),
                                          QString::fromLatin1(method));
}

} // namespace

ScreenSaverKeepAwake::ScreenSaverKeepAwake(QString application, QString reason, QObject* parent)
    : ScreenSaverKeepAwake(QDBusConnection::sessionBus(), std::move(application), std::move(reason),
                           parent)
{
}

ScreenSaverKeepAwake::ScreenSaverKeepAwake(const QDBusConnection& bus, QString application,
                                           QString reason, QObject* parent)
    : QObject(parent), m_bus(std::make_unique<QDBusConnection>(bus)),
      m_application(std::move(application)), m_reason(std::move(reason))
{
}

// A watcher still pending is a child of this object and goes with it, so its answer is not handled
// here.
ScreenSaverKeepAwake::~ScreenSaverKeepAwake()
{
    if (m_cookie)
        sendUnInhibit(*m_cookie);
}

void ScreenSaverKeepAwake::hold()
{
    // Recorded even while a request is pending: hold, release, hold before the answer sends one
    // Inhibit, and its cookie is then kept.
    m_wanted = true;
    if (m_cookie || m_pending)
        return;
    sendInhibit();
}

void ScreenSaverKeepAwake::release()
{
    m_wanted = false;
    if (!m_cookie)
        return;
    const quint32 cookie = *m_cookie;
    // Cleared before sending, so a repeated release() finds no cookie and the same one is not
    // handed back twice.
    m_cookie.reset();
    sendUnInhibit(cookie);
}

void ScreenSaverKeepAwake::sendInhibit()
{
    if (!m_bus->isConnected()) {
        noteUnavailable(QStringLiteral("no session bus"));
        return;
    }
    QDBusMessage call = screenSaverCall("Inhibit");
    call << m_application << m_reason;
    m_pending = new QDBusPendingCallWatcher(m_bus->asyncCall(call), this);
    connect(m_pending, &QDBusPendingCallWatcher::finished, this,
            &ScreenSaverKeepAwake::onInhibitAnswer);
}

void ScreenSaverKeepAwake::onInhibitAnswer(QDBusPendingCallWatcher* watcher)
{
    // Cleared before the outcome is examined, so isAsking() turns false on every path and a later
    // hold() can ask again after an error.
    m_pending = nullptr;
    watcher->deleteLater();
    const QDBusPendingReply<quint32> reply = *watcher;
    if (reply.isError()) {
        noteUnavailable(reply.error().message());
        return;
    }
    if (!m_wanted) {
        // Released while the service was answering.
        sendUnInhibit(reply.value());
        return;
    }
    m_cookie = reply.value();
}

void ScreenSaverKeepAwake::sendUnInhibit(quint32 cookie)
{
    // No answer is awaited: there is nothing to do about a refusal, and this also runs while
    // the application goes.
    QDBusMessage call = screenSaverCall("UnInhibit");
    call << cookie;
    // A service that is not running holds no cookie, so it must not be started just to take this
    // one back.
    call.setAutoStartService(false);
    m_bus->send(call);
}

void ScreenSaverKeepAwake::noteUnavailable(const QString& why)
{
    if (m_unavailableNoted)
        return;
    m_unavailableNoted = true;
    qCInfo(lcKeepAwake).noquote()
        << QStringLiteral("The display may dim while the motor is armed: the desktop's screen "
                          "saver cannot be asked to stay off (%1)")
               .arg(why);
}

} // namespace corvane
