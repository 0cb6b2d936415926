#pragma once

#include <optional>

#include <QString>

class QWidget;

namespace corvane {

// Where the window asks the operator for a file to write or to read. Screens hold one by
// reference, so a test can answer in place of the desktop's dialog.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    // The path the operator chose, or none when they cancelled. `suggestedName` is the file
    // name offered; `filter` the dialog's file-type filter ("Text files (*.txt)").
    virtual std::optional<QString> saveFileName(QWidget* parent, const QString& title,
                                                const QString& suggestedName,
                                                const QString& filter) = 0;
    // The existing file the operator chose, or none when they cancelled; `filter` as above.
    virtual std::optional<QString> openFileName(QWidget* parent, const QString& title,
                                                const QString& filter) = 0;

    // The desktop's own dialogs.
    static FileDialogs& system();
};

} // namespace corvane
