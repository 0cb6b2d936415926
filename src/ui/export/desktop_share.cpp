#include "desktop_share.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QUrl>

namespace corvane {

namespace {

class SystemDesktopShare final : public DesktopShare {
public:
    bool hand(const QString& path) override
    {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
            return false;
        QGuiApplication::clipboard()->setText(QDir::toNativeSeparators(path));
        return true;
    }

    // The user's own cache rather than the shared /tmp: another account cannot read the
    // report there, nor put a file in its way under the predictable name.
    QString folder() const override
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
            .filePath(QStringLiteral("shared"));
    }
};

} // namespace

DesktopShare& DesktopShare::system()
{
    static SystemDesktopShare share;
    return share;
}

} // namespace corvane
