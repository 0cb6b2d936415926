/*
 * Asks for file paths through Qt's file dialogs, behind an interface that callers reach by
 * reference. Saving starts in the documents folder with a suggested name, opening in the download
 * folder. Both calls return only once the dialog is closed.
 */
#include "file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace corvane {

namespace {

class SystemFileDialogs final : public FileDialogs {
public:
    std::optional<QString> saveFileName(QWidget* parent, const QString& title,
                                        const QString& suggestedName,
                                        const QString& filter) override
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString path = QFileDialog::getSaveFileName(
            parent, title, QDir(folder).filePath(suggestedName), filter);
        // Qt reports a cancelled dialog as an empty path; callers get an empty optional instead,
        // so a returned path is never empty.
        if (path.isEmpty())
            return std::nullopt;
        return path;
    }

    std::optional<QString> openFileName(QWidget* parent, const QString& title,
                                        const QString& filter) override
    {
        // Linux desktops' own pickers come through portals that may not be running; Qt's
        // dialog is always there and keeps the filter as given.
        QFileDialog::Options options;
#ifdef Q_OS_LINUX
        options |= QFileDialog::DontUseNativeDialog;
#endif
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        const QString path =
            QFileDialog::getOpenFileName(parent, title, folder, filter, nullptr, options);
        if (path.isEmpty())
            return std::nullopt;
        return path;
    }
};

} // namespace

FileDialogs& FileDialogs::system()
{
    // Created on the first call and shared by all later ones; callers get a reference and must not
    // delete it.
    static SystemFileDialogs dialogs;
    return dialogs;
}

} // namespace corvane
