#pragma once

#include "state/app_on_virtual_bench.h"
#include "ui/export/desktop_share.h"
#include "ui/export/file_dialogs.h"
#include "ui/shell/corvane_app.h"

#include <optional>

#include <QStringList>
#include <QTemporaryDir>

namespace corvane::testing {

// Answers the window's file dialogs as the operator would type into them: a file to write
// keeps the name the window offers, in a folder of the journey's own; the file to open is
// whichever the journey has put ready. Every answer is kept.
class TypedFileNames final : public FileDialogs {
public:
    explicit TypedFileNames(QString folder) : m_folder(std::move(folder)) {}

    std::optional<QString> saveFileName(QWidget* parent, const QString& title,
                                        const QString& suggestedName,
                                        const QString& filter) override;
    std::optional<QString> openFileName(QWidget* parent, const QString& title,
                                        const QString& filter) override;

    // The file the next open dialog is answered with; none cancels it.
    void setFileToOpen(std::optional<QString> path) { m_toOpen = std::move(path); }
    const QStringList& saved() const { return m_saved; }

private:
    QString m_folder;
    std::optional<QString> m_toOpen;
    QStringList m_saved;
};

// A desktop that takes every file it is handed and opens none of them.
class KeepingDesktop final : public DesktopShare {
public:
    explicit KeepingDesktop(QString folder) : m_folder(std::move(folder)) {}

    bool hand(const QString& path) override;
    QString folder() const override { return m_folder; }
    const QStringList& handed() const { return m_handed; }

private:
    QString m_folder;
    QStringList m_handed;
};

// The product's window over the application on the virtual bench, in a manual clock's time,
// on a machine without a usable Bluetooth adapter: the window offers the virtual bench, which
// comes on the air when the operator takes the offer. Files the operator writes or opens live
// in a folder of the journey's own.
class JourneyWindow {
public:
    // `reportsFolder` replaces the application's own empty one; `reading` as the product's
    // start-up has it (in the background) or at once.
    explicit JourneyWindow(std::optional<QString> reportsFolder = std::nullopt,
                           ReportsReading reading = ReportsReading::atOnce);
    ~JourneyWindow();

    AppOnVirtualBench& app() { return m_app; }
    CorvaneApp& window() { return *m_window; }
    TypedFileNames& dialogs() { return m_dialogs; }
    KeepingDesktop& desktop() { return m_desktop; }
    QString filesFolder() const { return m_files.path(); }
    // True once the operator chose the virtual bench and it went on the air.
    bool benchOnAir() const { return m_onAir; }

private:
    QTemporaryDir m_files;
    AppOnVirtualBench m_app;
    TypedFileNames m_dialogs;
    KeepingDesktop m_desktop;
    bool m_onAir = false;
    std::unique_ptr<CorvaneApp> m_window;
};

} // namespace corvane::testing
