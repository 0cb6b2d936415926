/*
 * Shows archived runs as a list narrowed by search text, choices and dates, and reports the run
 * the operator chooses or picks. A changed filter leads to askArchive, which gathers all filters
 * into one query for the model; showCount then shows either the number of runs or the failure with
 * its retry button. The boxes get their choices through reload, or through showUnreachable while
 * they are still empty. The constructor calls neither, so its owner has to.
 */
#include "archive_view.h"

#include "archived_run_delegate.h"
#include "domain/analyze_mode.h"
#include "l10n/archive_failure_texts.h"
#include "l10n/archive_window_texts.h"
#include "l10n/program_texts.h"
#include "l10n/results_texts.h"
#include "state/archive_unavailable_exception.h"
#include "state/run_archive.h"
#include "ui/controls/action_note.h"
#include "ui/controls/chip_flow.h"
#include "ui/controls/section_card.h"
#include "ui/shell/window_language.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace corvane {

namespace {

// The choice that filters nothing first, then `values`; the choice made before stays made
// while it is still offered.
void offerChoices(QComboBox& box, const QString& every, const QStringList& values,
                  const std::function<QString(const QString&)>& labelOf)
{
    // Clearing and refilling moves the current index, and each move would otherwise start a query
    // through currentIndexChanged while the box is half filled.
    const QSignalBlocker quiet(box);
    // The choice is remembered by its stored value, not its label, so it is found again after a
    // change of language.
    const QString chosen = box.currentData().toString();
    box.clear();
    box.addItem(every, QString());
    for (const QString& value : values)
        box.addItem(labelOf(value), value);
    // findData gives -1 for a value no longer offered, and max turns that into row 0, the choice
    // that filters nothing. With "B" chosen and only "A" and "C" offered, the box falls back to
    // "All".
    box.setCurrentIndex(std::max(0, box.findData(chosen)));
}

QString asStored(const QString& value)
{
    return value;
}

// A kind this version does not know is offered under the name it was stored with.
QString archiveProgramLabel(const S& s, const QString& program)
{
    const std::optional<AnalyzeMode> mode = analyzeModeByName(program);
    return mode ? modeLabel(s, *mode) : program;
}

// A date field cannot be empty, so its minimum day stands for "no limit" and becomes nullopt in
// the query.
std::optional<QDate> rangeDayOf(const QDateEdit& field)
{
    if (field.date() == ArchiveView::anyDay())
        return std::nullopt;
    return field.date();
}

QWidget* labelledField(QLabel* label, QWidget* field)
{
    auto* pair = new QWidget;
    auto* row = new QHBoxLayout(pair);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(label, 0, Qt::AlignVCenter);
    row->addWidget(field, 0, Qt::AlignVCenter);
    return pair;
}

// The field starts on its minimum day because Qt shows the special value text, set in retranslate,
// only there.
QDateEdit* rangeDateField(QWidget* parent)
{
    auto* field = new QDateEdit(parent);
    field->setCalendarPopup(true);
    field->setMinimumDate(ArchiveView::anyDay());
    field->setDate(ArchiveView::anyDay());
    return field;
}

} // namespace

// Members are initialised in the order the class declares them: m_source has to come before
// m_runs, which is built from it, and m_list before m_delegate, whose parent it is. The model
// takes m_source because the parameter has already been moved from.
ArchiveView::ArchiveView(ArchivedRunsModel::Source source, Clock& clock, WindowLanguage& language,
                         QWidget* parent)
    : QWidget(parent), m_source(std::move(source)), m_clock(clock), m_language(language),
      m_runs(new ArchivedRunsModel(m_source, language.s(), this)), m_card(new SectionCard(this)),
      m_search(new QLineEdit), m_program(new QComboBox), m_device(new QComboBox),
      m_bench(new QComboBox), m_sinceLabel(new QLabel), m_since(rangeDateField(this)),
      m_untilLabel(new QLabel), m_until(rangeDateField(this)),
      m_failure(new ActionNote(NoteTone::warning, QString())), m_retry(new QPushButton),
      m_count(new QLabel), m_list(new QListView), m_delegate(new ArchivedRunDelegate(m_list)),
      m_compare(new QPushButton(this))
{
    m_compare->setIcon(IconProvider::icon(IconGlyph::compareArrows, ThemeColors::accentText(),
                                          ThemeColors::textDimmed()));
    m_compare->setProperty("flat", true);
    m_compare->setCursor(Qt::PointingHandCursor);
    m_card->setTrailing(m_compare);
    m_search->setClearButtonEnabled(true);
    m_sinceLabel->setBuddy(m_since);
    m_untilLabel->setBuddy(m_until);
    for (QComboBox* box : {m_program, m_device, m_bench})
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    auto* filters = new QWidget;
    auto* flow = new ChipFlow(filters, 8);
    for (QWidget* part : std::initializer_list<QWidget*>{m_program, m_device, m_bench})
        flow->addWidget(part);
    // A date's label wraps with its field, never away from it.
    for (auto [label, field] : {std::pair{m_sinceLabel, m_since}, std::pair{m_untilLabel, m_until}})
        flow->addWidget(labelledField(label, field));

    m_list->setModel(m_runs);
    m_list->setItemDelegate(m_delegate);
    // One height for every row: the list never measures the rows it has not shown.
    m_list->setUniformItemSizes(true);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Without tracking, the view hears of mouse moves only while a button is held down.
    m_list->setMouseTracking(true);
    m_list->setMinimumHeight(4 * ArchivedRunDelegate::rowHeight);
    m_list->setFrameShape(QFrame::NoFrame);
    // Rows elide their lines to the list's width.
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_card->setExpand(true);
    m_card->body()->setSpacing(10);
    m_card->body()->addWidget(m_search);
    m_card->body()->addWidget(filters);
    auto* failureRow = new QHBoxLayout;
    failureRow->addWidget(m_failure, 1);
    failureRow->addWidget(m_retry, 0, Qt::AlignTop);
    m_retry->setProperty("flat", true);
    m_card->body()->addLayout(failureRow);
    m_card->body()->addWidget(m_count);
    m_card->body()->addWidget(m_list, 1);
    m_failure->hide();
    m_retry->hide();
    m_count->setWordWrap(true);
    m_count->setForegroundRole(QPalette::PlaceholderText);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 16);
    column->addWidget(m_card, 1);

    // Typing asks only after searchDelayMs. If Enter or another filter comes first, askArchive
    // cancels the wait and its query already holds the typed text.
    connect(m_search, &QLineEdit::textEdited, this, [this] {
        m_searchPause = m_clock.singleShot(searchDelayMs, [this] { askArchive(); });
    });
    connect(m_search, &QLineEdit::returnPressed, this, &ArchiveView::askArchive);
    for (QComboBox* box : {m_program, m_device, m_bench})
        connect(box, &QComboBox::currentIndexChanged, this, &ArchiveView::askArchive);
    // The fields got their starting day before this connection, so building the view does not
    // start a query here.
    for (QDateEdit* field : {m_since, m_until})
        connect(field, &QDateEdit::dateChanged, this, &ArchiveView::askArchive);
    connect(m_runs, &ArchivedRunsModel::totalChanged, this, &ArchiveView::showCount);
    connect(m_retry, &QPushButton::clicked, this, &ArchiveView::reload);
    connect(m_compare, &QPushButton::clicked, this, &ArchiveView::compareAsked);
    // A click, Enter or Space chooses a run. Not through activated(): where the style opens
    // items on a single click, a click would choose it twice.
    connect(m_list, &QListView::clicked, this, &ArchiveView::choose);
    // The filter sees the list's keys before the list does, which lets eventFilter turn Enter and
    // Space into a choice.
    m_list->installEventFilter(this);
    connect(&m_language, &WindowLanguage::changed, this, &ArchiveView::retranslate);
    retranslate();
}

// The index is invalid when a key is pressed while the list has no current row. When picking, the
// signal carries the whole run; otherwise only its id.
void ArchiveView::choose(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    if (m_delegate->isPicking())
        emit runPicked(m_runs->runAt(index.row()));
    else
        emit runChosen(m_runs->runAt(index.row()).id);
}

// The delegate keeps both the mode and the function that tells a run's pick, and choose asks it
// for the mode, so there is no second copy to keep in step. The compare button is hidden while
// picking.
void ArchiveView::setPicking(bool picking, std::function<std::optional<int>(qint64 id)> pickOf)
{
    m_delegate->setPicking(picking, std::move(pickOf));
    m_compare->setVisible(!picking);
    showPicks();
}

// Picks come from the function given to setPicking and not from the model, so a changed pick needs
// this call to repaint the rows.
void ArchiveView::showPicks()
{
    m_list->viewport()->update();
}

bool ArchiveView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            choose(m_list->currentIndex());
            // Returning true keeps the key from the list, so one press makes one choice. Other
            // keys, such as the arrows, go on to the list as usual.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The boxes give their stored values and not the labels shown, so the same filters make the same
// query in any language.
ArchiveQuery ArchiveView::query() const
{
    ArchiveQuery query;
    query.search = m_search->text().trimmed();
    query.program = m_program->currentData().toString();
    query.device = m_device->currentData().toString();
    query.bench = m_bench->currentData().toString();
    query.since = rangeDayOf(*m_since);
    query.until = rangeDayOf(*m_until);
    return query;
}

void ArchiveView::showUnreachable(const ArchiveFailure& failure)
{
    // A search still waiting would go to an archive already known to be out of reach.
    m_searchPause.cancel();
    offerEveryChoiceOnce();
    m_runs->showUnreachable(failure);
    showCount();
}

// Choices come first: a value that has gone falls back to "All" with signals blocked, so only the
// askArchive after it brings the list in line with the boxes.
void ArchiveView::reload()
{
    fillChoices();
    askArchive();
}

// Cancelling first keeps a waiting search from repeating the query made here.
void ArchiveView::askArchive()
{
    m_searchPause.cancel();
    m_runs->setQuery(query());
    showCount();
}

void ArchiveView::fillChoices()
{
    QStringList programs, devices, benches;
    // The three lists are offered only after all the reads succeed, so a failure halfway leaves
    // the boxes as they were. The callback fills locals by reference and has to be done by the
    // time m_source returns.
    try {
        m_source([&](RunArchive& archive) {
            programs = archive.programs();
            devices = archive.devices();
            benches = archive.benches();
        });
    } catch (const ArchiveUnavailableException&) {
        // The list says why once it asks; the filters offer what they had, or "All" alone.
        offerEveryChoiceOnce();
        return;
    }
    offer(programs, devices, benches);
}

void ArchiveView::offerEveryChoiceOnce()
{
    // Once filled, a box holds at least its "All" row, so a count of zero means it was never
    // filled. Later calls change nothing and keep the choices already there.
    if (m_program->count() == 0)
        offer({}, {}, {});
}

void ArchiveView::offer(const QStringList& programs, const QStringList& devices,
                        const QStringList& benches)
{
    const S& s = m_language.s();
    offerChoices(*m_program, resultsAllTests(s), programs,
                 [&s](const QString& program) { return archiveProgramLabel(s, program); });
    offerChoices(*m_device, resultsAllDevices(s), devices, asStored);
    offerChoices(*m_bench, archiveAllBenches(s), benches, asStored);
}

QString ArchiveView::countText() const
{
    return m_count->text();
}

void ArchiveView::showCount()
{
    const S& s = m_language.s();
    const std::optional<ArchiveFailure>& failure = m_runs->failure();
    // The failure with its retry button and the count take turns: exactly one of them is set to
    // show.
    m_failure->setVisible(failure.has_value());
    m_retry->setVisible(failure.has_value());
    if (failure)
        m_failure->setText(archiveFailureText(s, *failure));
    m_count->setVisible(!failure);
    m_count->setText(m_runs->total() == 0 ? archiveNothingMatches(s)
                                          : archiveRunCount(s, m_runs->total()));
}

// Rewrites texts only. The filters and the query stay as they are, and this method does not call
// askArchive.
void ArchiveView::retranslate()
{
    const S& s = m_language.s();
    m_card->setTitle(archiveViewTitle(s));
    m_search->setPlaceholderText(archiveSearchPlaceholder(s));
    m_search->setAccessibleName(archiveSearchPlaceholder(s));
    m_program->setAccessibleName(resultsTestRow(s));
    m_device->setAccessibleName(resultsDeviceRow(s));
    m_bench->setAccessibleName(archiveAllBenches(s));
    m_sinceLabel->setText(archiveSince(s));
    m_untilLabel->setText(archiveUntil(s));
    // This text replaces the date while a field stands on its minimum day.
    for (QDateEdit* field : {m_since, m_until})
        field->setSpecialValueText(archiveAnyDate(s));
    m_list->setAccessibleName(archiveViewTitle(s));
    m_retry->setText(archiveCheckNow(s));
    m_compare->setText(resultsCompare(s));
    m_runs->setCatalogue(s);
    // The "All" choices and the programs' names are in the catalogue's language.
    if (m_program->count() > 0) {
        // Row 0 exists only once the boxes have been filled, hence the check on the count.
        // Changing an item's text leaves the current index alone, so no query starts.
        m_program->setItemText(0, resultsAllTests(s));
        m_device->setItemText(0, resultsAllDevices(s));
        m_bench->setItemText(0, archiveAllBenches(s));
        // The label is worked out again from the stored name in the item's data. Devices and
        // benches show their stored names in every language, so only their row 0 changes.
        for (int i = 1; i < m_program->count(); ++i)
            m_program->setItemText(i, archiveProgramLabel(s, m_program->itemData(i).toString()));
    }
    // The count and failure texts are in the catalogue's language too.
    showCount();
}

} // namespace corvane
