/*
 * Keeps the six settings cards in step with the application's state. Most watched signals lead to
 * refresh(), which gathers the facts afresh, turns them into a SettingsView and hands each card
 * what it shows; a change of archive status takes the shorter way through showArchive(). In the
 * other direction, a picked language goes to the locale and a picked archive location to the
 * keeper, while the units, files and low-voltage cards are given their setting objects at
 * construction. The screen stores none of these values itself, so a new source of facts needs its
 * own signal connected here.
 */
#include "settings_screen.h"

#include "about_card.h"
#include "archive_card.h"
#include "files_card.h"
#include "l10n/s.h"
#include "language_card.h"
#include "language_option.h"
#include "low_voltage_card.h"
#include "platform/clock.h"
#include "state/app_build.h"
#include "state/app_state.h"
#include "state/archive_keeper.h"
#include "state/export_settings.h"
#include "state/locale_provider.h"
#include "state/unit_settings.h"
#include "ui/controls/filter_chip.h"
#include "ui/shell/content_pane.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"
#include "units_card.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace corvane {

namespace {

QLocale localeOf(Language language)
{
    return QLocale(languageCode(language));
}

} // namespace

// The cards are created without a parent and handed to the pane in the body. That comes before the
// tab order is set, because Qt links only widgets of the same window.
SettingsScreen::SettingsScreen(WindowContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_language(new LanguageCard),
      m_units(new UnitsCard(context.units)), m_files(new FilesCard(context.exportSettings)),
      m_lowVoltage(new LowVoltageCard(context.state.lowVoltageSetting())),
      m_archive(new ArchiveCard), m_about(new AboutCard)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        new ContentPane({m_language, m_units, m_files, m_lowVoltage, m_archive, m_about}, this));

    // Top to bottom, as the cards read: the languages, the units, the name's parts, the
    // prefix, the reset, the low-voltage cut, the archive.
    QWidget* previous = m_language->option(LanguageChoice::matchSystem);
    // Links the widget after the previous one and then takes its place, so the order of the calls
    // below is the order of the Tab key. A new control needs its call at the place where it
    // appears on the card.
    const auto next = [&previous](QWidget* widget) {
        QWidget::setTabOrder(previous, widget);
        previous = widget;
    };
    next(m_language->option(LanguageChoice::english));
    next(m_language->option(LanguageChoice::russian));
    for (const ThrustUnit unit : allThrustUnits)
        next(m_units->thrustChip(unit));
    for (const TemperatureUnit unit : allTemperatureUnits)
        next(m_units->temperatureChip(unit));
    for (const ReportNamePart part : allReportNameParts)
        next(m_files->chip(part));
    next(m_files->prefixField());
    next(m_files->useEveryPart());
    next(m_lowVoltage->toggle());
    next(m_lowVoltage->voltsField());
    next(&m_archive->thisComputerOption());
    next(&m_archive->serverOption());
    next(&m_archive->hostField());
    next(&m_archive->portField());
    next(&m_archive->databaseField());
    next(&m_archive->userField());
    next(&m_archive->tlsBox());
    next(&m_archive->useServerButton());
    next(&m_archive->checkButton());

    connect(m_language, &LanguageCard::chosen, this, &SettingsScreen::choose);
    // The lambda below captures this reference, which names the keeper held by the state and not a
    // local object, so it stays usable after the constructor returns.
    ArchiveKeeper& keeper = m_context.state.archiveKeeper();
    connect(m_archive, &ArchiveCard::locationChosen, this, [&keeper](const ArchiveLocation& where) {
        // The location is set before check() is called, so that the check concerns the new place
        // and not the one before it.
        keeper.setLocation(where);
        // The operator learns at once whether the archive answers there.
        keeper.check();
    });
    connect(m_archive, &ArchiveCard::checkAsked, &keeper, &ArchiveKeeper::check);
    // A change of status touches the archive card alone, so the other cards are not presented
    // again.
    connect(&keeper, &ArchiveKeeper::statusChanged, this, &SettingsScreen::showArchive);
    connect(&m_context.locale, &LocaleProvider::changed, this, &SettingsScreen::refresh);
    connect(&m_context.language, &WindowLanguage::changed, this, &SettingsScreen::refresh);
    connect(&m_context.exportSettings, &ExportSettings::changed, this, &SettingsScreen::refresh);
    connect(&m_context.units, &UnitSettings::changed, this, &SettingsScreen::refresh);
    connect(&m_context.state, &AppState::sessionChanged, this, &SettingsScreen::refresh);
    connect(&m_context.state.lowVoltageSetting(), &LowVoltageSetting::changed, this,
            &SettingsScreen::refresh);
    connect(&m_context.state, &AppState::activeProfileChanged, this, &SettingsScreen::refresh);
    // The folder is known once the reports have been read.
    connect(&m_context.state, &AppState::reportsReset, this, &SettingsScreen::refresh);
    // The signals above report later changes only; this call gives the cards their first contents.
    refresh();
}

SettingsFacts SettingsScreen::facts() const
{
    const AppState& state = m_context.state;
    SettingsFacts facts;
    // With no locale stored, chosen keeps its initial value. That is the state choose() brings
    // about for a choice that has no language of its own.
    if (const std::optional<QLocale> chosen = m_context.locale.locale())
        facts.chosen = lookupS(*chosen).language();
    // Worked out even when a language has been chosen, since the language card's row for following
    // the system has a line of its own to show.
    facts.systemLanguage = lookupS(LocaleProvider::systemMatch(QLocale::system())).language();
    facts.naming = m_context.exportSettings.naming();
    facts.now = m_context.clock.now();
    facts.reportsFolder = state.reportsFolder();
    facts.connected = state.isConnected();
    facts.firmwareVersion = state.firmwareVersion();
    facts.versionLabel = AppBuild::versionLabel();
    return facts;
}

void SettingsScreen::refresh()
{
    const S& s = m_context.language.s();
    // One view serves the language, files and about cards, so they show the same moment. The
    // units, low-voltage and archive cards are given their values from their own sources.
    const SettingsView view = settingsViewOf(s, facts());
    m_language->present(s, view);
    m_units->present(s, m_context.units.units());
    m_files->present(s, view);
    m_lowVoltage->present(s, m_context.state.activeProfile());
    m_about->present(s, view);
    showArchive();
}

void SettingsScreen::showArchive()
{
    const ArchiveKeeper& keeper = m_context.state.archiveKeeper();
    // The default location is passed beside the current one, so the card gets both along with the
    // status.
    m_archive->present(m_context.language.s(),
                       {keeper.location(), ArchiveKeeper::defaultLocation(), keeper.status()});
}

void SettingsScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh();
}

void SettingsScreen::choose(LanguageChoice choice)
{
    // Nothing is shown from here. English, for example, becomes a QLocale built from its language
    // code and goes to the locale provider; the cards follow when its changed() signal runs
    // refresh(). A choice without a language passes nullopt instead.
    const std::optional<Language> language = languageOf(choice);
    m_context.locale.setLocale(language ? std::optional(localeOf(*language)) : std::nullopt);
}

} // namespace corvane
