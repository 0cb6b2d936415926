/*
 * Shows two lists of runs, the reports folder and the archive, with filters, a history card, a
 * summary and a bar for comparing. User actions and model signals change a filter, the picks or
 * the comparing state, then refresh() or the smaller showPicks() brings the widgets into line.
 * Folder reports and picks go through open(), which reads runs one after another before a signal
 * opens the next screen; a single archived run goes straight from readArchived() to its screen.
 * While open() is at work, m_opening stops both lists from opening another run.
 */
#include "results_screen.h"

#include "archive_summary_card.h"
#include "archive_view.h"
#include "compare_bar.h"
#include "filter_card.h"
#include "folder_watch.h"
#include "l10n/archive_window_texts.h"
#include "l10n/formats.h"
#include "l10n/results_texts.h"
#include "platform/clock.h"
#include "report_list_delegate.h"
#include "report_list_view.h"
#include "state/app_state.h"
#include "state/archive_keeper.h"
#include "state/archive_unavailable_exception.h"
#include "state/unit_settings.h"
#include "ui/commands/control_command.h"
#include "ui/controls/action_note.h"
#include "ui/controls/empty_state.h"
#include "ui/controls/filter_chip.h"
#include "ui/controls/focus_order.h"
#include "ui/controls/notice_messenger.h"
#include "ui/models/report_filter_model.h"
#include "ui/models/reports_model.h"
#include "ui/screens/compare/compare_screen.h"
#include "ui/screens/report/report_screen.h"
#include "ui/screens/settings/archive_error_text.h"
#include "ui/shell/open_question.h"
#include "ui/shell/tab_navigator.h"
#include "ui/shell/two_pane.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"

#include <algorithm>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace corvane {

namespace {

// The archive as its view reads it: through the keeper, so that its state follows.
ArchivedRunsModel::Source archiveOf(AppState& state)
{
    // The state is captured by reference, so it has to outlive the view that holds this source.
    return [&state](const std::function<void(RunArchive&)>& call) {
        state.archiveKeeper().use([&call](RunArchive& archive) { call(archive); });
    };
}

// Keeps the order of the list, which matters because showHistory() builds its cache key from the
// result.
QStringList idsOf(const std::vector<ListedReport>& runs)
{
    QStringList ids;
    ids.reserve(qsizetype(runs.size()));
    for (const ListedReport& run : runs)
        ids.append(run->id());
    return ids;
}

} // namespace

// Members are initialised in the order of their declaration. m_panes receives m_filter, m_days,
// m_summary and m_dock, and m_dayColumn is laid on m_days, so those must be declared ahead of
// their users. Many widgets start without a parent and get one when a layout, stack or pane takes
// them in.
ResultsScreen::ResultsScreen(WindowContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_s(&context.language.s()),
      m_reports(new ReportsModel(context.state, this, context.units.units())),
      m_listed(new ReportFilterModel(*m_reports, this)), m_folderWatch(new FolderWatch(this)),
      m_folderChoice(new FilterChip(IconGlyph::inbox)),
      m_archiveChoice(new FilterChip(IconGlyph::search)), m_sections(new QStackedWidget(this)),
      m_archive(new ArchiveView(archiveOf(context.state), context.clock, context.language)),
      m_archiveSection(new QWidget), m_archiveDock(new QVBoxLayout),
      m_folderNote(new ActionNote(NoteTone::warning, QString(), this)),
      m_pages(new QStackedWidget(this)),
      m_empty(new EmptyState(IconGlyph::barChart, QString(), QString())), m_filter(new FilterCard),
      m_history(new FigureHistoryCard), m_days(new QWidget), m_dayColumn(new QVBoxLayout(m_days)),
      m_list(new ReportListView), m_summary(new ArchiveSummaryCard), m_compareBar(new CompareBar),
      m_dock(new QWidget), m_folderDock(new QVBoxLayout(m_dock)),
      m_panes(new TwoPane({m_filter, m_days}, {m_summary}, m_dock)),
      m_deleting(new ControlCommand(*this, [this]() -> const S& { return m_context.language.s(); }))
{
    // The panes show their dock whenever they rearrange; the bar inside it keeps its own
    // visibility, and the empty holder takes no height.
    m_folderDock->setContentsMargins(0, 0, 0, 0);
    m_folderDock->addWidget(m_compareBar);
    m_reports->setCatalogue(*m_s);
    m_delegate = new ReportListDelegate(
        *m_s, [this] { return m_context.clock.now(); }, m_list);
    m_list->setDelegate(m_delegate);
    m_list->setModel(m_listed);
    m_dayColumn->setContentsMargins(0, 0, 0, 0);
    m_dayColumn->setSpacing(12);
    // The panes show every child they place; the history card comes and goes inside the
    // list's own column instead.
    m_dayColumn->addWidget(m_history);
    m_dayColumn->addWidget(m_list);
    m_history->hide();
    m_compareBar->hide();
    m_folderNote->hide();

    auto* pickTest = new QPushButton;
    pickTest->setProperty("accent", true);
    m_empty->setButton(pickTest);
    connect(pickTest, &QPushButton::clicked, this,
            [this] { m_context.navigator.go(AppTab::program); });

    m_pages->addWidget(m_empty);
    m_pages->addWidget(m_panes);
    auto* folder = new QWidget;
    auto* folderColumn = new QVBoxLayout(folder);
    folderColumn->setContentsMargins(0, 0, 0, 0);
    folderColumn->setSpacing(0);
    auto* noteBox = new QVBoxLayout;
    noteBox->setContentsMargins(16, 12, 16, 0);
    noteBox->addWidget(m_folderNote);
    folderColumn->addLayout(noteBox);
    folderColumn->addWidget(m_pages, 1);
    // The folder section must be added first: showArchive() finds it again as widget(0).
    m_sections->addWidget(folder);
    auto* archiveColumn = new QVBoxLayout(m_archiveSection);
    archiveColumn->setContentsMargins(0, 0, 0, 0);
    archiveColumn->setSpacing(0);
    archiveColumn->addWidget(m_archive, 1);
    m_archiveDock->setContentsMargins(0, 0, 0, 0);
    archiveColumn->addLayout(m_archiveDock);
    m_sections->addWidget(m_archiveSection);

    auto* choices = new QHBoxLayout;
    choices->setContentsMargins(16, 12, 16, 0);
    choices->setSpacing(6);
    choices->addWidget(m_folderChoice);
    choices->addWidget(m_archiveChoice);
    choices->addStretch(1);
    m_folderChoice->setChecked(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(choices);
    column->addWidget(m_sections, 1);
    connect(m_folderChoice, &FilterChip::clicked, this, [this] { showArchive(false); });
    connect(m_archiveChoice, &FilterChip::clicked, this, [this] { showArchive(true); });
    connect(m_archive, &ArchiveView::runChosen, this, &ResultsScreen::openArchived);
    connect(m_archive, &ArchiveView::runPicked, this,
            [this](const ArchivedRun& run) { togglePick(PickedRun(run)); });
    connect(m_archive, &ArchiveView::compareAsked, this, [this] { setComparing(true); });
    connect(&context.state.archiveKeeper(), &ArchiveKeeper::statusChanged, this,
            &ResultsScreen::onArchiveStatus);

    connect(m_filter, &FilterCard::modeChosen, this, &ResultsScreen::setModeFilter);
    connect(m_filter, &FilterCard::deviceChosen, this, &ResultsScreen::setDeviceFilter);
    connect(m_filter, &FilterCard::compareAsked, this, [this] { setComparing(true); });
    connect(m_compareBar, &CompareBar::cancelAsked, this, [this] { setComparing(false); });
    // Without a value from inStartOrder() the click does nothing. Otherwise the runs are opened in
    // that order, and open() hands them on in the same order.
    connect(m_compareBar, &CompareBar::compareAsked, this, [this] {
        if (std::optional<std::vector<PickedRun>> runs = m_picks.inStartOrder())
            open(std::move(*runs), {},
                 [this](const std::vector<StoredRun>& opened) { emit comparisonChosen(opened); });
    });
    connect(m_list, &ReportListView::reportChosen, this, &ResultsScreen::onRowChosen);
    connect(m_summary, &ArchiveSummaryCard::deleteAllAsked, this, &ResultsScreen::askToDeleteAll);
    // The screen answers its own signals here, so both a chosen report and a finished comparison
    // reach their screens through a signal that others may listen to as well.
    connect(this, &ResultsScreen::reportChosen, this,
            [&context](const StoredRun& run) { ReportScreen::open(context, run); });
    connect(this, &ResultsScreen::comparisonChosen, this,
            [&context](const std::vector<StoredRun>& runs) { CompareScreen::open(context, runs); });

    // The list follows the model row by row; what stands around it is a handful of texts.
    connect(m_reports, &QAbstractItemModel::rowsInserted, this, &ResultsScreen::refresh);
    // Removing rows empties the history cache, while inserting rows does not need to: the cache
    // key holds the ids of the listed runs, so a longer list gets a key of its own.
    connect(m_reports, &QAbstractItemModel::rowsRemoved, this, [this] {
        m_histories.clear();
        refresh();
        // A report that left the folder went to the archive, most likely.
        if (isArchiveShown())
            askArchive();
    });
    connect(m_reports, &QAbstractItemModel::modelReset, this, [this] {
        m_histories.clear();
        refresh();
    });
    connect(&m_context.language, &WindowLanguage::changed, this, &ResultsScreen::onLanguageChanged);
    connect(&m_context.units, &UnitSettings::changed, this, [this] {
        m_reports->setUnits(m_context.units.units());
        refresh();
    });
    connect(m_folderWatch, &FolderWatch::changed, this, &ResultsScreen::showFolderState);

    m_folderWatch->setFolder(m_context.state.reportsFolder());
    showFolderState(m_folderWatch->readable());
    // Remembering the present location now keeps the first status change from looking like a move
    // to another archive, which would drop the archived picks.
    m_archivePicked = m_context.state.archiveKeeper().location().text();
    refresh();
}

// The busy cursor is set for the whole application, so a screen destroyed in the middle of an
// opening has to take it back or it would remain.
ResultsScreen::~ResultsScreen()
{
    setOpening(false);
    // An open question is answered no while everything it could touch still stands.
    delete m_question;
}

// The filter model is the one holder of both filters. The screen keeps no copy that could fall out
// of step.
const std::optional<AnalyzeMode>& ResultsScreen::modeFilter() const
{
    return m_listed->modeFilter();
}

const std::optional<QString>& ResultsScreen::deviceFilter() const
{
    return m_listed->deviceFilter();
}

// Choosing the filter already set returns early and so keeps the picks. A real change drops the
// folder picks, including those that would still match, and leaves the archived ones.
void ResultsScreen::setModeFilter(std::optional<AnalyzeMode> mode)
{
    if (mode == m_listed->modeFilter())
        return;
    m_listed->setModeFilter(mode);
    dropFolderPicks();
    refresh();
}

void ResultsScreen::setDeviceFilter(std::optional<QString> device)
{
    if (device == m_listed->deviceFilter())
        return;
    m_listed->setDeviceFilter(std::move(device));
    dropFolderPicks();
    refresh();
}

// Clearing the picks on both edges means that a comparison starts with none and a cancelled one
// leaves none behind.
void ResultsScreen::setComparing(bool comparing)
{
    if (comparing == m_comparing)
        return;
    m_comparing = comparing;
    m_picks.clear();
    refresh();
}

bool ResultsScreen::isArchiveShown() const
{
    return m_sections->currentWidget() == m_archiveSection;
}

void ResultsScreen::showArchive(bool shown)
{
    // A chosen chip stays chosen when clicked again.
    m_folderChoice->setChecked(!shown);
    m_archiveChoice->setChecked(shown);
    if (shown == isArchiveShown())
        return;
    m_sections->setCurrentWidget(shown ? m_archiveSection : m_sections->widget(0));
    // One bar for the picks of both lists, under the one shown.
    (shown ? m_archiveDock : m_folderDock)->addWidget(m_compareBar);
    // Taken into another parent, it would show only once the event loop came round.
    m_compareBar->setVisible(m_comparing);
    if (shown)
        askArchive();
}

// An archive known to be unreachable shows its stored failure at once instead of being read again.
// In every other state the view reloads.
void ResultsScreen::askArchive()
{
    const ArchiveStatus& status = m_context.state.archiveKeeper().status();
    if (status.state == ArchiveStatus::State::unreachable && status.failure)
        m_archive->showUnreachable(*status.failure);
    else
        m_archive->reload();
}

// Reacts to the change into ready, not to each ready status. For unreachable, ready, ready the
// view is asked once, at the second status. Since the view itself reads through the keeper, asking
// on every ready status could make a reload cause the next one.
void ResultsScreen::onArchiveStatus()
{
    const bool ready =
        m_context.state.archiveKeeper().status().state == ArchiveStatus::State::ready;
    const bool cameBack = ready && !m_archiveWasReady;
    m_archiveWasReady = ready;
    const QString location = m_context.state.archiveKeeper().location().text();
    // Archived picks are keyed by their id in the archive, and an id from one location says
    // nothing about the runs at another. The picks go before showPicks() repaints the marks.
    if (location != m_archivePicked) {
        m_archivePicked = location;
        dropArchivedPicks();
        showPicks();
    }
    // The archive answers again (or somewhere else): the view asks it once the call that
    // said so has returned.
    if (cameBack && isArchiveShown())
        QMetaObject::invokeMethod(this, &ResultsScreen::askArchive, Qt::QueuedConnection);
}

// Needs no setOpening(), because the run is read within this call. A null run has already been
// reported by readArchived().
void ResultsScreen::openArchived(qint64 id)
{
    if (m_opening)
        return;
    if (StoredRun run = readArchived(id))
        ReportScreen::openArchived(m_context, std::move(run), id);
}

// Returns null on a CorvaneException after telling the user, so callers only have to stop and must
// not show a second notice. Exceptions of other kinds pass through.
StoredRun ResultsScreen::readArchived(qint64 id)
{
    try {
        return m_context.state.archivedRun(id);
    } catch (const CorvaneException& error) {
        showNotice(this, archiveRunUnreadable(*m_s, archiveErrorText(*m_s, error)),
                   NoteTone::warning);
        // A run that left the archive cannot be compared either.
        if (dynamic_cast<const ArchivedRunMissingException*>(&error)) {
            // Only a run that is missing loses its pick. After any other failure the pick stays,
            // and the user can try the comparison again.
            const QString gone = PickedRun::archiveKey(id);
            m_picks.keepOnly([&gone](const PickedRun& pick) { return pick.key() != gone; });
            showPicks();
        }
        return nullptr;
    }
}

bool ResultsScreen::isEmptyShown() const
{
    return m_pages->currentWidget() == m_empty;
}

// Gives null while the card is hidden, so a caller never reads the figures of an earlier filter.
const FigureHistoryCard* ResultsScreen::historyCard() const
{
    return m_history->isHidden() ? nullptr : m_history;
}

void ResultsScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The list laid its rows out as it was shown, and so knows its height only now: the page
    // takes it before its first paint rather than a frame later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The folder is taken from the state again on each showing, as it may have been changed while
    // another tab was in front. It has to be set before check(), which would otherwise look at the
    // previous one.
    m_folderWatch->setFolder(m_context.state.reportsFolder());
    m_folderWatch->check();
    // Runs may have gone in since, from this computer or another one.
    if (isArchiveShown())
        askArchive();
}

// The note needs both a folder and a failed read. With no folder set there is nothing to name, and
// it stays hidden.
void ResultsScreen::showFolderState(bool readable)
{
    const std::optional<QString>& folder = m_folderWatch->folder();
    m_folderNote->setVisible(!readable && folder);
    if (folder)
        m_folderNote->setText(resultsFolderUnreadable(*m_s, *folder));
}

void ResultsScreen::onLanguageChanged()
{
    // The old catalogue is kept at hand because the device filter may hold its name for a run
    // without a device, and that name has to be recognised before it is replaced. The filter is
    // set on the model directly rather than through setDeviceFilter(), which would drop the folder
    // picks although the same runs stay listed.
    const S& old = *m_s;
    m_s = &m_context.language.s();
    // A run without a profile is listed under the catalogue's own name for that.
    if (m_listed->deviceFilter() == old.reportNoDevice())
        m_listed->setDeviceFilter(m_s->reportNoDevice());
    m_reports->setCatalogue(*m_s);
    m_delegate->setCatalogue(*m_s);
    showFolderState(m_folderWatch->readable());
    refresh();
}

// Brings everything around the list up to date from the state and the models. It may be called at
// any time and as often as needed, since it sets texts and contents anew and adds nothing. Picks
// are pruned before showPicks() at the end, so the bar and the marks never count a report that has
// gone.
void ResultsScreen::refresh()
{
    const S& s = *m_s;
    m_folderChoice->setText(archiveWorkingFolder(s));
    m_archiveChoice->setText(archiveViewChoice(s));
    m_empty->setTitle(resultsEmptyTitle(s));
    m_empty->setMessage(resultsEmptyText(s));
    m_empty->button()->setText(resultsPickTest(s));

    const std::vector<ListedReport>& stored = m_context.state.runs();
    if (stored.empty()) {
        m_pages->setCurrentWidget(m_empty);
    } else {
        m_pages->setCurrentWidget(m_panes);
    }

    // Rows of the filtered list are mapped back to their source rows, because runAt() counts in
    // the unfiltered model. With rows 0 and 2 passing the filter, listed row 1 is source row 2.
    std::vector<ListedReport> listed;
    listed.reserve(size_t(m_listed->rowCount()));
    for (int row = 0; row < m_listed->rowCount(); ++row)
        listed.push_back(m_reports->runAt(m_listed->mapToSource(m_listed->index(row, 0)).row()));
    // A pick whose report went leaves the picks; the archive's stay.
    QStringList listedKeys;
    for (int row = 0; row < m_listed->rowCount(); ++row)
        listedKeys.append(folderPickAt(m_listed->index(row, 0)).key());
    // The keys cover the rows that pass the filters, so a folder pick has to be listed, not merely
    // stored, to stay. Archived picks are never in this list and are let through first.
    m_picks.keepOnly([&](const PickedRun& pick) {
        return pick.archivedRun() || listedKeys.contains(pick.key());
    });

    // These are the names from the whole model, so the filter card goes on offering the other
    // devices while one is chosen. The history card gets listedDevices instead, which covers just
    // the rows shown.
    const QStringList devices = m_reports->deviceNames();
    const std::vector<AnalyzeMode> modes = m_context.state.testedModes();
    m_filter->setContent(
        s, {modes, devices, m_listed->modeFilter(), m_listed->deviceFilter(), m_comparing});

    // Each device is kept once, in the order of first appearance: rows A, B, A give A, B.
    QStringList listedDevices;
    for (int row = 0; row < m_listed->rowCount(); ++row) {
        const QString device = m_listed->index(row, 0).data(ReportsModel::DeviceRole).toString();
        if (!listedDevices.contains(device))
            listedDevices.append(device);
    }
    showHistory(listed, listedDevices);
    showListing();

    // For an empty range minmax_element returns the end twice, which must not be dereferenced. The
    // summary then keeps its last content, out of sight behind the empty page.
    if (!stored.empty()) {
        // A run recorded while the clock was behind the stored ones is listed last but
        // started first: the span comes from the start times, not from the list's order.
        const auto [oldest, newest] = std::minmax_element(
            stored.begin(), stored.end(), [](const ListedReport& a, const ListedReport& b) {
                return a->startMicros() < b->startMicros();
            });
        m_summary->setContent(s, {int(stored.size()), int(modes.size()), devices,
                                  (*newest)->startTime(), (*oldest)->startTime()});
    }
    m_compareBar->setVisible(m_comparing);
    showPicks();
    // Chips are made anew with the list and join the tab order at the window's end; they
    // read in their place, the dock last.
    setReadingOrder({m_folderChoice, m_archiveChoice, m_folderNote, m_empty, m_filter, m_days,
                     m_summary, m_dock, m_archiveSection});
}

// The card needs a chosen mode and at least one listed run. Summaries are cached under the mode
// and the listed ids: mode 2 with runs a and b gives the key "2:a,b". Language, units and device
// filter stay out of the key because setContent() receives them on every call, so changing them
// needs no new summary.
void ResultsScreen::showHistory(const std::vector<ListedReport>& listed, const QStringList& devices)
{
    const std::optional<AnalyzeMode>& mode = m_listed->modeFilter();
    if (!mode || listed.empty()) {
        m_history->hide();
        return;
    }
    const QString key =
        QString::number(int(*mode)) + QLatin1Char(':') + idsOf(listed).join(QLatin1Char(','));
    auto known = m_histories.constFind(key);
    if (known == m_histories.constEnd())
        known = m_histories.insert(key, FigureHistoryCard::summarise(*mode, listed));
    m_history->setContent(*m_s, *known, m_listed->deviceFilter(), devices, m_context.units.units());
    m_history->show();
}

// The filters decide whether a row carries its kind line, so the rows may change height, and the
// list is laid out again after the delegate has been told.
void ResultsScreen::showListing()
{
    const bool filtered = m_listed->modeFilter() || m_listed->deviceFilter();
    m_delegate->setFilters(filtered, m_listed->deviceFilter().has_value());
    m_list->setAccessibleName(resultsFilterTitle(*m_s));
    m_list->relayout();
}

// Hands both lists a lookup into m_picks rather than a copy of the positions. The lookups read the
// picks at the time they are called, so a toggled pick takes no more than a repaint here.
void ResultsScreen::showPicks()
{
    // Has to be read before setPicking() overwrites it, or the change of mode below could not be
    // noticed.
    const bool wasPicking = m_delegate->isPicking();
    m_delegate->setPicking(m_comparing, [this](const QModelIndex& index) {
        return m_picks.positionOf(folderPickAt(index).key());
    });
    m_archive->setPicking(
        m_comparing, [this](qint64 id) { return m_picks.positionOf(PickedRun::archiveKey(id)); });
    // The pick mark is wider than the chevron: the rows' lines wrap otherwise.
    if (wasPicking != m_comparing)
        m_list->relayout();
    m_list->viewport()->update();
    if (m_comparing)
        m_compareBar->setContent(*m_s, m_picks);
}

// A click opens the report in normal use and toggles its pick while comparing. Clicks are ignored
// while runs are being opened, so two chains of reads cannot overlap from here.
void ResultsScreen::onRowChosen(const QModelIndex& index)
{
    if (!index.isValid() || m_opening)
        return;
    const PickedRun report = folderPickAt(index);
    if (!m_comparing) {
        // One pick goes in, and open() calls back only after every pick has been read, so front()
        // always has a run to return.
        open({report}, {},
             [this](const std::vector<StoredRun>& runs) { emit reportChosen(runs.front()); });
        return;
    }
    togglePick(report);
}

// The index belongs to the filtered list and must be valid; onRowChosen() checks that before it
// comes here.
PickedRun ResultsScreen::folderPickAt(const QModelIndex& index) const
{
    const ListedReport report = m_reports->runAt(m_listed->mapToSource(index).row());
    return PickedRun(report, m_context.state.reportFileBase(*report));
}

void ResultsScreen::togglePick(const PickedRun& run)
{
    m_picks.toggle(run);
    showPicks();
}

// Does not repaint by itself. The filter setters that call it go on to refresh(), which ends in
// showPicks().
void ResultsScreen::dropFolderPicks()
{
    m_picks.keepOnly([](const PickedRun& pick) { return pick.archivedRun() != nullptr; });
}

void ResultsScreen::dropArchivedPicks()
{
    m_picks.keepOnly([](const PickedRun& pick) { return pick.folderRun() != nullptr; });
}

// Works through the picks one at a time, moving each read run from pending to opened. For picks A
// and B the calls see pending A, B with nothing opened, then B with A opened, then nothing pending
// with A, B opened, and the last one calls done. The order of the picks is kept. If one run cannot
// be read the whole chain ends: done is not called and the busy cursor goes.
void ResultsScreen::open(std::vector<PickedRun> pending, std::vector<StoredRun> opened, Opened done)
{
    if (pending.empty()) {
        setOpening(false);
        done(std::move(opened));
        return;
    }
    setOpening(true);
    // This is a copy on purpose: a reference to the front element would no longer be valid after
    // the erase below.
    const PickedRun pick = pending.front();
    pending.erase(pending.begin());
    if (const ArchivedRun* archived = pick.archivedRun()) {
        StoredRun run = readArchived(archived->id);
        if (!run) {
            setOpening(false);
            return;
        }
        opened.push_back(std::move(run));
        open(std::move(pending), std::move(opened), std::move(done));
        return;
    }
    const ListedReport next = *pick.folderRun();
    // The rest of the work travels inside the callback, which is mutable because it moves the
    // lists and done onward. It must therefore run no more than once. next is captured as well,
    // since the notice needs the name of the file that failed.
    m_context.state.openRun(
        next, this,
        [this, next, pending = std::move(pending), opened = std::move(opened),
         done = std::move(done)](StoredRun run) mutable {
            if (!run) {
                setOpening(false);
                showNotice(this,
                           resultsReportUnreadable(*m_s, m_context.state.reportFileBase(*next)),
                           NoteTone::warning);
                return;
            }
            opened.push_back(std::move(run));
            open(std::move(pending), std::move(opened), std::move(done));
        });
}

// Override cursors form a stack, so each one set needs exactly one restore. The early return sees
// to that: open() asks for true at every pick, yet with three picks only the first call sets a
// cursor, and a single call with false removes it.
void ResultsScreen::setOpening(bool opening)
{
    if (opening == m_opening)
        return;
    m_opening = opening;
    // Reading an hour-long run's samples takes a moment; the pointer says it is under way.
    if (opening)
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

// Does nothing while an earlier question still waits for its answer, or when there are no reports
// to delete.
void ResultsScreen::askToDeleteAll()
{
    // An answered question lingers until the event loop deletes it.
    if ((m_question && !m_question->outcome().isSettled()) || m_context.state.runs().empty())
        return;
    // The reports are cleared in the second callback, after the question has been answered, and a
    // no leaves everything as it was.
    m_deleting->run<bool>([this] { return confirmDeleteAll(); }, {},
                          [this](bool confirmed) {
                              if (confirmed)
                                  m_context.state.clearReports();
                          });
}

// The count is taken before the question opens and captured by value, so the number in the text
// stays the one the user was asked about. The texts come from a function of the catalogue, which
// lets them be built for whichever language is passed in.
QCoro::Task<bool> ResultsScreen::confirmDeleteAll()
{
    const qint64 count = qint64(m_context.state.runs().size());
    m_question = openQuestion(
        m_context.language,
        [count](const S& s) {
            return QuestionTexts{resultsDeleteAllQuestion(s),
                                 {resultsDeleteAllText(s, count)},
                                 resultsKeepThem(s),
                                 resultsDeleteAllAnswer(s)};
        },
        *this, NoteTone::danger);
    // The outcome is kept in a local of the coroutine, so nothing after the wait has to reach
    // through m_question, which may be on its way out by then.
    const QuestionOutcome outcome = m_question->outcome();
    const bool confirmed = co_await outcome;
    co_return confirmed;
}

} // namespace corvane
