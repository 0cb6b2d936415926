/*
 * Shows one stored run as a page of charts, cards and notes, and carries out what can be done with
 * it: export, share, compare, archive, restore and delete. The constructor analyses the run once
 * and builds the widgets; retranslate then supplies the texts and refills the cards, and runs
 * again whenever the language or the units change. Export requests from the dock go through
 * request, which lets one run at a time and reports its outcome as a notice. A file watcher,
 * backed by a check each time the page is shown, raises a note when the run's file has gone.
 */
#include "report_screen.h"

#include "compare_sheet.h"
#include "domain/format_fixed.h"
#include "domain/procedure_spec.h"
#include "fact_row.h"
#include "flight_controller_card.h"
#include "l10n/archive_window_texts.h"
#include "l10n/condition_texts.h"
#include "l10n/export_texts.h"
#include "l10n/formats.h"
#include "l10n/limit_texts.h"
#include "l10n/load_cell_texts.h"
#include "l10n/program_texts.h"
#include "l10n/report_screen_texts.h"
#include "l10n/report_texts.h"
#include "l10n/results_texts.h"
#include "l10n/run_texts.h"
#include "parameter_table.h"
#include "report_dock.h"
#include "run_figures.h"
#include "state/app_state.h"
#include "state/unit_settings.h"
#include "step_fit_panel.h"
#include "steps_card.h"
#include "ui/charts/chart_units.h"
#include "ui/charts/report_charts.h"
#include "ui/charts/xy_card.h"
#include "ui/commands/control_command.h"
#include "ui/controls/action_note.h"
#include "ui/controls/completed_mark.h"
#include "ui/controls/focus_order.h"
#include "ui/controls/notice_messenger.h"
#include "ui/controls/page_header.h"
#include "ui/controls/section_card.h"
#include "ui/export/desktop_share.h"
#include "ui/export/export_notice.h"
#include "ui/export/file_dialogs.h"
#include "ui/screens/compare/compare_screen.h"
#include "ui/screens/settings/archive_error_text.h"
#include "ui/shell/open_question.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/question_dialog.h"
#include "ui/shell/two_pane.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <algorithm>
#include <cmath>

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

void clear(QVBoxLayout* layout)
{
    // takeAt shortens the layout, so index 0 is the next item each time and null ends the loop.
    // The item then belongs to the caller, and deleting it does not delete the widget it holds,
    // which is why the widget is deleted separately.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QLayout* inner = item->layout()) {
            while (QLayoutItem* child = inner->takeAt(0)) {
                delete child->widget();
                delete child;
            }
        }
        delete item->widget();
        delete item;
    }
}

QLabel* textLabel(const QString& text, double size, const QColor& colour,
                  QFont::Weight weight = QFont::Normal)
{
    auto* label = new QLabel(text);
    // Names and labels come from stored runs; as plain text, a "<b>" in one of them is shown as
    // typed instead of being read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(ThemeFonts::text(size, weight));
    setTextColour(*label, colour);
    return label;
}

// "3" for a whole value, "2.50" otherwise.
QString settingValue(const std::optional<WireNumber>& value)
{
    // A parameter the run does not hold gives a dash, which keeps it apart from a stored 0.
    if (!value)
        return QStringLiteral("—");
    if (value->isInteger())
        return QString::number(value->toInt());
    const double number = value->toDouble();
    // A whole number may also arrive as a floating value: 3.0 becomes "3", while 2.5 falls through
    // to "2.50". The bound of 1e15 keeps the cast within qint64 and within the whole numbers a
    // double holds exactly; larger values and non-finite ones go to formatFixed.
    if (std::isfinite(number) && number == std::trunc(number) && std::abs(number) < 1e15)
        return QString::number(qint64(number));
    return formatFixed(number, 2);
}

// A fact whose value is a path: its label over a field that shows the start of the path,
// scrolls to the rest and lets it be selected and copied.
QWidget* pathFact(const QString& label, const QString& path)
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 2, 0, 2);
    column->setSpacing(2);
    column->addWidget(textLabel(label, 12, ThemeColors::textMuted()));
    auto* field = new QLineEdit(path);
    field->setReadOnly(true);
    field->setFrame(false);
    field->setFont(ThemeFonts::text(13));
    field->setToolTip(path);
    // The label above is a separate widget with no tie to the field, so the field carries the same
    // words for screen readers.
    field->setAccessibleName(label);
    // A line edit leaves its cursor behind the text it is given, which would scroll a long path to
    // its end.
    field->setCursorPosition(0);
    // Selectable, not editable: no frame, but an underline while it has the focus.
    field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; "
                                        "border-bottom: 2px solid transparent; padding: 0; }"
                                        "QLineEdit:focus { border-bottom-color: %1; }")
                             .arg(ThemeColors::accentText().name()));
    setTextColour(*field, ThemeColors::textBright());
    column->addWidget(field);
    return box;
}

} // namespace

// The analysis is done in the initialiser list: m_run takes over the parameter, m_analysis and
// m_steps read *m_run, and m_coefficients reads m_steps. Members are initialised in the order the
// class declares them, so that order has to follow these dependencies. The exporter is held by
// plain pointer; unless m_ownedExport is set afterwards, as open does, the caller must keep it
// alive for as long as the page uses it.
ReportScreen::ReportScreen(WindowContext& context, StoredRun run, ReportExport& exporter,
                           QWidget* parent)
    : QWidget(parent), m_context(context), m_run(std::move(run)), m_export(&exporter),
      m_analysis(RunAnalysis::of(*m_run)), m_steps(SteadySteps::of(m_run->samples())),
      m_coefficients(PropellerCoefficients::of(m_steps, m_run->profile(), m_run->conditions())),
      m_header(new PageHeader), m_more(new QToolButton), m_deleteAction(nullptr),
      m_restoreAction(nullptr), m_interrupted(new ActionNote(NoteTone::warning, QString())),
      m_ended(new ActionNote(NoteTone::danger, QString())),
      m_fileGone(new ActionNote(NoteTone::warning, QString())),
      m_loadCell(new ActionNote(NoteTone::info, QString())), m_chartBox(new QWidget),
      m_stepsCard(new StepsCard), m_fitPanel(new StepFitPanel), m_device(new SectionCard),
      m_conditions(new SectionCard(this)), m_figures(new RunFigures), m_findings(new SectionCard),
      m_settings(new SectionCard), m_table(new ParameterTable), m_recorded(new SectionCard),
      m_runCard(new SectionCard), m_files(new SectionCard), m_dock(new ReportDock),
      m_watcher(new QFileSystemWatcher(this))
{
    const S& s = m_context.language.s();

    auto* menu = new QMenu(m_more);
    m_deleteAction = menu->addAction(
        IconProvider::icon(IconGlyph::delete_, ThemeColors::danger(), ThemeColors::textDimmed()),
        QString());
    m_restoreAction = menu->addAction(
        IconProvider::icon(IconGlyph::inbox, ThemeColors::accentText(), ThemeColors::textDimmed()),
        QString());
    // Delete and Restore exclude each other: the page starts with Delete, and showArchived swaps
    // the two.
    m_restoreAction->setVisible(false);
    m_more->setMenu(menu);
    m_more->setPopupMode(QToolButton::InstantPopup);
    m_more->setIcon(IconProvider::icon(IconGlyph::moreVert, ThemeColors::textBright(),
                                       ThemeColors::textDimmed()));
    m_more->setIconSize({22, 22});
    m_more->setFixedSize(40, 40);
    // The menu's own drop-down mark would only crowd the three dots.
    m_more->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    if (auto* row = qobject_cast<QBoxLayout*>(m_header->layout()))
        row->addWidget(m_more, 0, Qt::AlignVCenter);

    // The notes are built for every run and hidden where they do not apply, so retranslate can set
    // their texts without asking which ones exist.
    if (!m_run->interrupted())
        m_interrupted->hide();
    m_ended->setGlyph(IconGlyph::shield);
    if (!m_run->endReason())
        m_ended->hide();
    m_fileGone->setGlyph(IconGlyph::inbox);
    m_fileGone->hide();
    const LoadCellStanding loadCell =
        loadCellStandingOf(m_run->loadCellCheck(), m_run->startMicros());
    m_loadCell->setTone(loadCell.warns() ? NoteTone::warning : NoteTone::info);
    if (!loadCell.check)
        m_loadCell->hide();

    auto* charts = new QVBoxLayout(m_chartBox);
    charts->setContentsMargins(0, 0, 0, 0);
    charts->setSpacing(12);
    // The notes live in the charts' column rather than in the page's: the page's columns
    // show every child they are given, and a note is shown only when it applies.
    charts->addWidget(m_interrupted);
    charts->addWidget(m_ended);
    charts->addWidget(m_fileGone);
    charts->addWidget(m_loadCell);
    // The units and, further down, the catalogue the charts were built with are remembered. The
    // call of retranslate at the end of this constructor then finds both unchanged and does not
    // work the charts out a second time.
    m_chartsUnits = m_context.units.units();
    for (const ReportChart& chart :
         chartsInUnits(s, m_chartsUnits, reportPageChartsFor(s, *m_run, m_analysis, m_steps))) {
        auto* card = new XyCard(m_context, chart);
        charts->addWidget(card);
        m_charts.push_back(card);
    }
    m_chartsCatalogue = &s;
    // In the page before it is shown or hidden: a widget without a parent shown is a window.
    charts->addWidget(m_stepsCard);
    m_stepsCard->setUnits(s, m_chartsUnits);
    m_stepsCard->setSteps(s, m_steps, m_coefficients);
    m_stepsCard->setVisible(!m_steps.isEmpty());

    m_figures->setUnits(s, m_chartsUnits);
    m_figures->setAnalysis(s, m_analysis);
    m_findings->body()->addWidget(m_figures);
    m_findings->body()->addWidget(m_fitPanel);
    m_fitPanel->setCheck(s, m_run->mode(), StepFitCheck::of(*m_run, m_analysis, m_steps));
    // setRun writes its texts in whatever units the table holds at that moment, so the units go in
    // first.
    m_table->setUnits(s, m_chartsUnits);
    m_table->setRun(s, *m_run);
    m_recorded->body()->addWidget(m_table);
    // The mark exists only on the card of a completed run, so retranslate looks it up and allows
    // for finding none.
    if (m_run->completed())
        m_runCard->setTrailing(new CompletedMark(s));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    // m_conditions was given this page as its parent when it was made, because for a run without
    // conditions it joins no column that could own it.
    QList<QWidget*> cards{m_device, m_findings, m_settings, m_recorded, m_runCard, m_files};
    // The page's columns show every card they hold: a run without conditions gets none.
    if (m_run->conditions())
        cards.insert(1, m_conditions);
    else
        m_conditions->hide();
    if (holdsThrustCurve(m_run->mode())) {
        // Only modes that hold a thrust curve get this card, so m_flightController has to be
        // tested before use elsewhere. The exporter receives the card's settings at once and again
        // after each change; without the first call, an export made before any edit would not have
        // them.
        m_flightController = new FlightControllerCard(m_context, m_steps, m_run->deviceLabel(),
                                                      m_context.state.reportFileBase(*m_run));
        m_export->setFlightController(m_flightController->tune().settings);
        connect(m_flightController, &FlightControllerCard::settingsChanged, this,
                [this](const FlightControllerSettings& settings) {
                    m_export->setFlightController(settings);
                });
        // The place is looked up because the conditions card shifts it: with conditions the
        // findings are at 2 and this card goes to 3, without them it is 1 and 2.
        cards.insert(cards.indexOf(m_findings) + 1, m_flightController);
    }
    layout->addWidget(new TwoPane({m_chartBox}, cards, m_dock, this), 1);

    connect(m_header, &PageHeader::backRequested, this, [this] { m_context.pages.pop(); });
    connect(m_deleteAction, &QAction::triggered, this, &ReportScreen::askDelete);
    connect(m_restoreAction, &QAction::triggered, this, &ReportScreen::restore);
    // The command is given a function rather than a catalogue, so it can ask for the language that
    // is current when it needs a text.
    m_exporting =
        new ControlCommand(*this, [this]() -> const S& { return m_context.language.s(); });
    connect(m_exporting, &ControlCommand::finished, this, [this] { setBusy(false); });
    connect(m_dock, &ReportDock::shareRequested, this, [this] { request(std::nullopt); });
    connect(m_dock, &ReportDock::csvRequested, this, [this] { request(ReportFormat::csv); });
    connect(m_dock, &ReportDock::stepsCsvRequested, this,
            [this] { request(ReportFormat::stepsCsv); });
    connect(m_dock, &ReportDock::pdfRequested, this, [this] { request(ReportFormat::pdf); });
    connect(m_dock, &ReportDock::compareRequested, this, &ReportScreen::openCompare);
    connect(&m_context.language, &WindowLanguage::changed, this, &ReportScreen::retranslate);
    connect(&m_context.units, &UnitSettings::changed, this, &ReportScreen::retranslate);
    const AppState& state = m_context.state;
    // Other runs may come and go while the page is open, and each such change decides anew whether
    // Compare is offered.
    connect(&state, &AppState::reportsInserted, this, &ReportScreen::updateComparable);
    connect(&state, &AppState::reportsRemoved, this, &ReportScreen::updateComparable);
    connect(&state, &AppState::reportsReset, this, &ReportScreen::updateComparable);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &ReportScreen::checkFile);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &ReportScreen::checkFile);

    // Nothing is watched when there is no reports folder or the file is already missing. In the
    // second case the check in showEvent raises the note.
    if (const std::optional<QString> path = filePath()) {
        if (QFileInfo::exists(*path)) {
            m_watcher->addPath(*path);
            // A file replaced in one move is only seen through its folder.
            m_watcher->addPath(QFileInfo(*path).absolutePath());
        }
    }

    // The order matters for the dock: updateComparable makes it fill its captions from the
    // catalogue it holds, which is English at first, and retranslate then hands it the window's
    // language.
    m_dock->setHasSteps(!m_steps.isEmpty());
    updateComparable();
    retranslate();
}

ReportScreen::~ReportScreen() = default;

ReportScreen* ReportScreen::open(WindowContext& context, StoredRun run)
{
    // The exporter is made before the page, whose constructor takes a reference to it, and is then
    // shared with the page. Shared ownership lets a running export hold it after the page has
    // closed.
    auto exporter = std::make_shared<ReportExport>(context.fileDialogs, context.desktopShare);
    auto* page = new ReportScreen(context, std::move(run), *exporter);
    page->m_ownedExport = std::move(exporter);
    // The page only announces the chosen pair; opening the comparison is connected here, so a page
    // built directly through the constructor leaves that to its creator. The context is captured
    // by reference and must outlive the page.
    connect(page, &ReportScreen::comparisonChosen, page,
            [&context](const StoredRun& older, const StoredRun& newer) {
                CompareScreen::open(context, older, newer);
            });
    context.pages.push(page);
    return page;
}

ReportScreen* ReportScreen::openArchived(WindowContext& context, StoredRun run, qint64 archiveId)
{
    // The page is built and pushed as an ordinary report first and changed to its archived form
    // afterwards, so showArchived has to undo what has been set up by then.
    ReportScreen* page = open(context, std::move(run));
    page->showArchived(archiveId);
    return page;
}

void ReportScreen::showArchived(qint64 archiveId)
{
    // Setting the id also switches off checkFile, which returns early for an archived run.
    m_archiveId = archiveId;
    m_deleteAction->setVisible(false);
    m_restoreAction->setVisible(true);
    // No file of it in the working folder to name or to watch.
    m_files->hide();
    // The watcher holds the file and its folder in separate lists, and both have to be emptied.
    m_watcher->removePaths(m_watcher->files() + m_watcher->directories());
    // The page has been pushed by now, so a check made on showing it may have raised the note
    // before m_archiveId was set.
    m_fileGone->hide();
}

void ReportScreen::restore()
{
    const S& s = m_context.language.s();
    try {
        // m_archiveId must hold a value here. showArchived sets it before it makes the Restore
        // entry visible, and that entry is what leads to this method.
        m_context.state.restoreFromArchive(*m_archiveId);
    } catch (const CorvaneException& error) {
        showNotice(this, archiveRestoreFailed(s, archiveErrorText(s, error)), NoteTone::danger);
        return;
    }
    // After a success the entry is disabled, so the same run is not restored twice from this page.
    // After a failure it stays enabled and can be tried again.
    m_restoreAction->setEnabled(false);
    showNotice(this, archiveRestored(s), NoteTone::success);
}

QuestionDialog* ReportScreen::question() const
{
    return m_question;
}

CompareSheet* ReportScreen::compareSheet() const
{
    return m_sheet;
}

void ReportScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The watcher reports only changes to paths it was given, so a file that was missing from the
    // start is noticed here.
    checkFile();
}

std::optional<QString> ReportScreen::filePath() const
{
    const std::optional<QString> folder = m_context.state.reportsFolder();
    // Without a reports folder there is no path, and callers take that as nothing to watch and
    // nothing to report missing.
    if (!folder)
        return std::nullopt;
    return QDir(*folder).filePath(m_context.state.reportFileBase(*m_run) + QStringLiteral(".json"));
}

// Runs on every signal from the watcher and on each showing of the page. The folder's signal also
// fires for other files, so the method looks at the run's own path instead of trusting the signal.
// Once the file has been found missing, later calls return at once and the note stays up.
void ReportScreen::checkFile()
{
    const std::optional<QString> path = filePath();
    if (!path || m_fileIsGone || m_archiveId)
        return;
    if (QFileInfo::exists(*path)) {
        // A rewrite in place drops the file from some watchers' lists.
        if (!m_watcher->files().contains(*path))
            m_watcher->addPath(*path);
        return;
    }
    m_fileIsGone = true;
    m_fileGone->show();
}

// Sets every text of the page again and refills the cards whose rows are built from finished
// strings. The constructor calls it once, and later changes of language and of units both lead
// here, so whatever depends on either has to be refreshed in this method.
void ReportScreen::retranslate()
{
    const S& s = m_context.language.s();
    const AnalysisRun& run = *m_run;
    const QString program = modeLabel(s, run.mode());
    const QString stamp = formatStamp(s, run.startTime());

    // A named run has its name as title and the program moves to the subtitle, giving "program ·
    // device · time". An unnamed run has the program as title and the subtitle starts with the
    // device, so the program is not said twice.
    m_header->setTitle(run.isNamed() ? run.name() : program);
    QStringList subtitle;
    if (run.isNamed())
        subtitle.append(program);
    subtitle.append(deviceLabel(s, run));
    subtitle.append(stamp);
    m_header->setSubtitle(subtitle.join(QStringLiteral(" · ")));
    m_header->setBackText(reportScreenText(s, ReportScreenText::back));
    m_more->setToolTip(reportScreenText(s, ReportScreenText::more));
    m_more->setAccessibleName(m_more->toolTip());
    m_deleteAction->setText(reportScreenText(s, ReportScreenText::deleteReport));
    m_restoreAction->setText(archiveRestore(s));

    m_interrupted->setText(reportScreenText(s, ReportScreenText::interrupted));
    // Without an end text the note gets an empty string; the constructor has hidden it for a run
    // that has no end reason.
    m_ended->setText(runEndText(s, m_context.units.units(), m_run->endReason(), m_run->endLimit())
                         .value_or(QString()));
    m_fileGone->setText(reportScreenText(s, ReportScreenText::fileRemoved));
    m_loadCell->setText(
        loadCellReportText(s, loadCellStandingOf(m_run->loadCellCheck(), m_run->startMicros())));

    // The charts carry their texts built in; their points are only worked out again when the
    // language or the units have changed since.
    const DisplayUnits& units = m_context.units.units();
    // Passed on at every call, outside the test below, so that the exporter has the units even
    // when the charts need no rebuilding.
    m_export->setUnits(units);
    // Catalogues are compared by address, which is cheap and enough to tell that another one is in
    // use.
    if (&s != m_chartsCatalogue || units != m_chartsUnits) {
        const std::vector<ReportChart> charts =
            chartsInUnits(s, units, reportPageChartsFor(s, run, m_analysis, m_steps));
        // The cards made in the constructor are kept and given new contents in the same order. The
        // double bound stops at the shorter list, so a differing count cannot index past either
        // one.
        for (size_t i = 0; i < charts.size() && i < m_charts.size(); ++i)
            m_charts[i]->setChart(charts[i]);
        m_chartsCatalogue = &s;
        m_chartsUnits = units;
    }

    m_device->setTitle(reportScreenText(s, ReportScreenText::deviceTitle));
    m_device->setSubtitle(reportScreenText(s, ReportScreenText::deviceSubtitle));
    fillDevice();

    m_conditions->setTitle(conditionText(s, ConditionText::title));
    fillConditions();

    m_findings->setTitle(reportText(s, ReportText::findings));
    m_findings->setSubtitle(procedureSummary(s, run.mode()));
    m_figures->setUnits(s, units);
    m_fitPanel->setCatalogue(s);
    m_stepsCard->setUnits(s, units);

    m_settings->setTitle(reportScreenText(s, ReportScreenText::settingsTitle));
    m_settings->setSubtitle(reportScreenText(s, ReportScreenText::settingsSubtitle));
    fillSettings();

    m_recorded->setTitle(reportScreenText(s, ReportScreenText::recordedTitle));
    m_recorded->setSubtitle(reportScreenText(s, ReportScreenText::recordedSubtitle));
    m_table->setUnits(s, units);

    m_runCard->setTitle(reportScreenText(s, ReportScreenText::runTitle));
    // Null for a run that was not completed, since its card was given no mark.
    if (auto* mark = m_runCard->findChild<CompletedMark*>())
        mark->setCatalogue(s);
    fillRun();

    m_files->setTitle(reportScreenText(s, ReportScreenText::filesTitle));
    fillFiles();

    m_dock->retranslate(s);
}

void ReportScreen::fillDevice()
{
    const S& s = m_context.language.s();
    const AnalysisRun& run = *m_run;
    const std::optional<MotorProfile>& profile = run.profile();
    QVBoxLayout* body = m_device->body();
    clear(body);

    auto* identity = new QHBoxLayout;
    identity->setSpacing(12);
    auto* chip = new QLabel;
    const QColor chipColour = profile ? ThemeColors::accentText() : ThemeColors::textDimmed();
    // Drawn for the screen's pixel ratio: at a ratio of 2, a 28-point icon needs 56 pixels a side
    // to look sharp.
    chip->setPixmap(IconProvider::pixmap(IconGlyph::memory, 28, chipColour, devicePixelRatioF()));
    chip->setFixedSize(28, 28);
    identity->addWidget(chip, 0, Qt::AlignTop);
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    names->addWidget(
        textLabel(deviceLabel(s, run), 15, ThemeColors::textBright(), QFont::DemiBold));
    names->addWidget(textLabel(profile ? profileSummary(s, *profile)
                                       : reportScreenText(s, ReportScreenText::noProfile),
                               12.5, ThemeColors::textMuted()));
    identity->addLayout(names, 1);
    body->addLayout(identity);

    // The motor, propeller and battery rows need a profile. The bench row below does not, and is
    // shown for every run.
    if (profile) {
        const std::optional<qint64> kv = profile->knownKv();
        body->addWidget(new FactRow(reportScreenText(s, ReportScreenText::motorKv),
                                    kv ? QString::number(*kv) : QStringLiteral("—")));
        body->addWidget(new FactRow(reportScreenText(s, ReportScreenText::propeller),
                                    reportPropeller(s, *profile)));
        body->addWidget(new FactRow(reportScreenText(s, ReportScreenText::battery),
                                    reportBattery(profile->cells)));
        body->addWidget(new FactRow(reportScreenText(s, ReportScreenText::motorPoles),
                                    QString::number(profile->poles)));
    }
    // A bench that is absent, empty or made up of spaces ends as an empty string after trimming
    // and is shown as a dash.
    const QString bench = run.bench().value_or(QString()).trimmed();
    body->addWidget(new FactRow(reportScreenText(s, ReportScreenText::bench),
                                bench.isEmpty() ? QStringLiteral("—") : bench));
}

// The values are formatted in the window's units, so a change of units refills this card just as a
// change of language does.
void ReportScreen::fillConditions()
{
    QVBoxLayout* body = m_conditions->body();
    clear(body);
    for (const auto& [label, value] :
         conditionRows(m_context.language.s(), *m_run, m_context.units.units()))
        body->addWidget(new FactRow(label, value));
}

void ReportScreen::fillSettings()
{
    const S& s = m_context.language.s();
    const AnalysisRun& run = *m_run;
    QVBoxLayout* body = m_settings->body();
    clear(body);
    if (run.params().isEmpty()) {
        body->addWidget(textLabel(reportNoSettings(s, run.mode()), 12.5, ThemeColors::textMuted()));
        return;
    }
    // The rows follow the procedure's own list of parameters, not the run's. A parameter missing
    // from the run still gets a row, with a dash and no unit, and a stored key that the procedure
    // does not list is not shown.
    for (const ProcedureParam& param : ProcedureSpec::of(run.mode()).params) {
        const std::optional<WireNumber> value = run.params().value(param.key);
        QString text = settingValue(value);
        if (value && !param.unit.isEmpty())
            text += QLatin1Char(' ') + paramUnit(s, param.unit);
        body->addWidget(new FactRow(paramLabel(s, param), text));
    }
}

void ReportScreen::fillRun()
{
    const S& s = m_context.language.s();
    const AnalysisRun& run = *m_run;
    QVBoxLayout* body = m_runCard->body();
    clear(body);
    body->addWidget(
        new FactRow(reportScreenText(s, ReportScreenText::test), modeLabel(s, run.mode())));
    body->addWidget(
        new FactRow(reportScreenText(s, ReportScreenText::date), formatDate(s, run.startTime())));
    body->addWidget(new FactRow(reportScreenText(s, ReportScreenText::started),
                                formatClockSeconds(s, run.startTime())));
    body->addWidget(new FactRow(reportScreenText(s, ReportScreenText::duration),
                                unbreakable(formatSpan(s, run.duration()))));
    body->addWidget(new FactRow(reportScreenText(s, ReportScreenText::samples),
                                QString::number(run.samples().count())));
}

void ReportScreen::fillFiles()
{
    const S& s = m_context.language.s();
    QVBoxLayout* body = m_files->body();
    clear(body);
    // The name is put together the same way as in filePath, so the card names the very file that
    // is watched.
    body->addWidget(pathFact(reportScreenText(s, ReportScreenText::fileName),
                             m_context.state.reportFileBase(*m_run) + QStringLiteral(".json")));
    if (const std::optional<QString> folder = m_context.state.reportsFolder()) {
        body->addWidget(pathFact(reportScreenText(s, ReportScreenText::folder),
                                 QDir::toNativeSeparators(*folder)));
    } else {
        body->addWidget(textLabel(noStorageText(s), 12.5, ThemeColors::textMuted()));
    }
    // The path fields are made anew with each language and would join the tab order after
    // the dock; they read in their card, and the dock's actions last.
    QList<QWidget*> blocks{m_header,   m_chartBox, m_device,  m_conditions, m_findings,
                           m_settings, m_recorded, m_runCard, m_files,      m_dock};
    // Placed before the settings, which matches its place on the page right after the findings, so
    // that the tab order follows what the eye sees.
    if (m_flightController)
        blocks.insert(blocks.indexOf(m_settings), m_flightController);
    setReadingOrder(blocks);
}

std::vector<ListedReport> ReportScreen::otherRuns() const
{
    std::vector<ListedReport> others;
    const QString id = m_run->id();
    // Runs are told apart by id, since the list also contains the one shown here. The result is in
    // the reverse of the order in which runsOf gives them.
    for (const ListedReport& run : m_context.state.runsOf(m_run->mode())) {
        if (run->id() != id)
            others.push_back(run);
    }
    std::reverse(others.begin(), others.end());
    return others;
}

void ReportScreen::updateComparable()
{
    m_dock->setComparable(!otherRuns().empty());
}

void ReportScreen::askDelete()
{
    // A question still on screen is left alone; one that has been answered and is no longer
    // visible does not block a new one.
    if (m_question && m_question->isVisible())
        return;
    // The function that makes the texts keeps its own copy of the run, so it does not depend on
    // the page when the dialog asks for them again.
    const StoredRun run = m_run;
    m_question = openQuestion(
        m_context.language,
        [run](const S& s) {
            return QuestionTexts{
                reportScreenText(s, ReportScreenText::deleteTitle),
                {reportDeleteText(s, modeLabel(s, run->mode()), formatStamp(s, run->startTime()),
                                  qint64(run->samples().count())),
                 archiveDeleteText(s)},
                reportScreenText(s, ReportScreenText::keepIt),
                archiveDeleteForGood(s),
                archiveMoveAnswer(s)};
        },
        *this, NoteTone::danger);
    // The dialog has settled its outcome by the time this runs: its own handler came first.
    connect(m_question, &QDialog::finished, this, [this](int result) {
        // The preferred answer is tested first and archives the run whatever the result code says.
        // Only a remaining Accepted deletes for good, and any other way of closing the dialog
        // changes nothing.
        if (m_question->outcome().preferred())
            moveToArchive();
        else if (result == QDialog::Accepted)
            deleteForGood();
    });
}

void ReportScreen::deleteForGood()
{
    // The list lets go of the run; this page still holds it until it is gone.
    m_context.state.deleteReport(*m_run);
    m_context.pages.pop();
}

void ReportScreen::moveToArchive()
{
    const std::vector<ListedReport>& listed = m_context.state.runs();
    const QString id = m_run->id();
    // The state archives an entry of its own list, so the entry with this run's id is looked up
    // first. If the list no longer has one, there is nothing to move and the page simply closes.
    const auto report = std::find_if(listed.begin(), listed.end(),
                                     [&id](const ListedReport& run) { return run->id() == id; });
    if (report != listed.end()) {
        try {
            m_context.state.moveToArchive(**report);
        } catch (const CorvaneException& error) {
            const S& s = m_context.language.s();
            // On failure the page stays open with the run still shown, so that another answer can
            // be chosen.
            showNotice(this, archiveMoveFailed(s, archiveErrorText(s, error)), NoteTone::warning);
            return;
        }
    }
    m_context.pages.pop();
}

void ReportScreen::openCompare()
{
    std::vector<ListedReport> others = otherRuns();
    // Both conditions are tested again here, because the list of runs may have changed since the
    // button was enabled and a sheet may already be open.
    if (others.empty() || m_sheet)
        return;
    m_sheet = new CompareSheet(m_context.language, m_run->mode(), std::move(others),
                               m_context.units.units(), this);
    // The sheet hands over a list entry only, so the full run is opened first. The result arrives
    // in a callback and is empty when the report cannot be read, in which case a notice names the
    // file and no comparison is announced.
    connect(m_sheet, &CompareSheet::chosen, this, [this](const ListedReport& chosen) {
        m_context.state.openRun(chosen, this, [this, chosen](const StoredRun& other) {
            if (!other) {
                showNotice(this,
                           resultsReportUnreadable(m_context.language.s(),
                                                   m_context.state.reportFileBase(*chosen)),
                           NoteTone::warning);
                return;
            }
            // The signal carries the earlier run first. With start times of 200 for this run and
            // 100 for the other, the other comes first; with equal times this run does.
            if (other->startMicros() < m_run->startMicros())
                emit comparisonChosen(other, m_run);
            else
                emit comparisonChosen(m_run, other);
        });
    });
    m_sheet->open();
}

// An empty format stands for sharing, and a given one for saving in that format.
void ReportScreen::request(std::optional<ReportFormat> format)
{
    if (m_busy)
        return;
    // Set before the command starts, so a second request returns at the test above. The command's
    // finished signal, connected in the constructor, clears it again.
    setBusy(true);
    // The page may be closed while the file is built: the run holds the report and (when the
    // page built it) the exporter itself.
    m_exporting->run<ExportOutcome>([this, format, keepExporter = m_ownedExport,
                                     keepRun = m_run] { return startExport(format); },
                                    {}, [this](const ExportOutcome& outcome) { tell(outcome); });
}

QCoro::Task<ExportOutcome> ReportScreen::startExport(std::optional<ReportFormat> format)
{
    // There is no co_await here, so this body runs straight through when it is called: it gathers
    // the name, the folder and the catalogue, then returns the exporter's own task to be awaited.
    const S& s = m_context.language.s();
    QString base = m_context.state.reportFileBase(*m_run);
    if (format)
        return m_export->save(this, m_run, std::move(base), m_context.state.reportsFolder(),
                              *format, s);
    return m_export->share(m_run, std::move(base), s);
}

void ReportScreen::tell(const ExportOutcome& outcome)
{
    showExportNotice(this, m_context.language.s(), outcome);
}

void ReportScreen::setBusy(bool busy)
{
    // The page's flag turns requests away, while the dock's copy drives its look and its own
    // buttons; both are changed here so that they stay in step.
    m_busy = busy;
    m_dock->setBusy(busy);
}

} // namespace corvane
