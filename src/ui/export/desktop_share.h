#pragma once

#include <QString>

namespace corvane {

// Where a written file is handed to the rest of the desktop: opened in the application the
// desktop chose for its type, with its path on the clipboard to paste into a mail or a chat.
// Screens hold one by reference, so a test can stand in for the desktop.
class DesktopShare {
public:
    virtual ~DesktopShare() = default;

    // False when nothing on the desktop would open the file.
    virtual bool hand(const QString& path) = 0;

    // The per-user folder a shared file is written to first.
    virtual QString folder() const = 0;

    // The desktop's own.
    static DesktopShare& system();
};

} // namespace corvane
