#pragma once

#include <optional>

#include <QObject>
#include <QString>

class QFileSystemWatcher;

namespace corvane {

// Whether the reports folder can still be read, checked when asked and whenever the folder or
// the one holding it changes (removed, renamed, its permissions taken away, made again).
class FolderWatch : public QObject {
    Q_OBJECT

public:
    explicit FolderWatch(QObject* parent = nullptr);

    // None: no folder to watch, which is never a fault.
    void setFolder(std::optional<QString> folder);
    const std::optional<QString>& folder() const { return m_folder; }
    // Looks again; announces changed() only when the answer moved.
    void check();
    bool readable() const { return m_readable; }

    static bool isReadableFolder(const QString& path);

signals:
    void changed(bool readable);

private:
    void watch();

    QFileSystemWatcher* m_watcher;
    std::optional<QString> m_folder;
    bool m_readable = true;
};

} // namespace corvane
