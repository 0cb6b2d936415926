#pragma once

#include "settings_view.h"

#include <QWidget>

namespace corvane {

class AboutCard;
class ArchiveCard;
class FilesCard;
class LanguageCard;
class LowVoltageCard;
class UnitsCard;
struct WindowContext;

// The settings tab: the interface language, the units, the naming of report files, the
// low-voltage cut, where the archive is, and what this build and the connected bench are, one
// card under the other. Everything but the prefix field is rebuilt from the language choice,
// the naming, the state and the build whenever one of them moves.
class SettingsScreen : public QWidget {
    Q_OBJECT

public:
    explicit SettingsScreen(WindowContext& context, QWidget* parent = nullptr);

    LanguageCard& languageCard() const { return *m_language; }
    UnitsCard& unitsCard() const { return *m_units; }
    FilesCard& filesCard() const { return *m_files; }
    LowVoltageCard& lowVoltageCard() const { return *m_lowVoltage; }
    ArchiveCard& archiveCard() const { return *m_archive; }
    AboutCard& aboutCard() const { return *m_about; }

    SettingsFacts facts() const;
    // Shows the facts as they are now.
    void refresh();

protected:
    // The example name carries the time; it is made anew each time the tab comes up.
    void showEvent(QShowEvent* event) override;

private:
    void choose(LanguageChoice choice);
    void showArchive();

    WindowContext& m_context;
    LanguageCard* m_language;
    UnitsCard* m_units;
    FilesCard* m_files;
    LowVoltageCard* m_lowVoltage;
    ArchiveCard* m_archive;
    AboutCard* m_about;
};

} // namespace corvane
