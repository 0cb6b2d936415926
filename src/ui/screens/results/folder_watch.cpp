#include "folder_watch.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>

namespace corvane {

FolderWatch::FolderWatch(QObject* parent) : QObject(parent), m_watcher(new QFileSystemWatcher(this))
{
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &FolderWatch::check);
}

bool FolderWatch::isReadableFolder(const QString& path)
{
    const QFileInfo info(path);
    // Listing a folder needs both: read for its names, execute to reach the files.
    return info.isDir() && info.isReadable() && info.isExecutable();
}

void FolderWatch::setFolder(std::optional<QString> folder)
{
    if (folder == m_folder)
        return;
    if (!m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
    m_folder = std::move(folder);
    check();
}

void FolderWatch::check()
{
    watch();
    const bool readable = !m_folder || isReadableFolder(*m_folder);
    if (readable == m_readable)
        return;
    m_readable = readable;
    emit changed(readable);
}

void FolderWatch::watch()
{
    if (!m_folder)
        return;
    // The watcher forgets a folder that goes; the parent tells when it comes back.
    const QStringList watched = m_watcher->directories();
    const QString parent = QFileInfo(*m_folder).absolutePath();
    for (const QString& path : {*m_folder, parent}) {
        if (!watched.contains(path) && QFileInfo(path).isDir())
            m_watcher->addPath(path);
    }
}

} // namespace corvane
