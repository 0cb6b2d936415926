/*
 * Shows the session log as a filtered list that can be searched, copied, exported and cleared.
 * Lines pass from the log model through the filter model into the list; the search field and the
 * level chips change the filter and leave the log alone. Signals of the two models drive both
 * refresh, which settles counts, buttons and the visible page, and followNewLines, which keeps the
 * list at its end. retranslate ends in refresh, so the constructor's one call to it, made after
 * the wiring, fills in the first state.
 */
#include "logs_screen.h"

#include "l10n/logs_texts.h"
#include "l10n/storage_texts.h"
#include "log_line_delegate.h"
#include "platform/file_writer.h"
#include "state/app_state.h"
#include "ui/controls/empty_state.h"
#include "ui/controls/notice_messenger.h"
#include "ui/export/file_dialogs.h"
#include "ui/models/log_filter_model.h"
#include "ui/models/log_model.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// The order on screen. The chips are stored by the level's enum value instead, so this order can
// change freely, while the values must stay within the bounds of m_chips.
constexpr std::array<LogLevel, 5> chipOrder{LogLevel::info, LogLevel::warning, LogLevel::error,
                                            LogLevel::rx, LogLevel::tx};

// Style sheets take alpha on the same 0 to 255 scale as QColor: half-transparent black gives
// "rgba(0, 0, 0, 128)".
QString rgba(const QColor& colour)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}

// A checked chip with the focus matches both of the last rules; the one naming two states is the
// more specific and decides the border. The colours must be passed in the order of their place
// numbers.
QString chipStyle()
{
    const QColor accent = ThemeColors::accentText();
    return QStringLiteral("QPushButton { min-height: 26px; padding: 0 10px; border-radius: 13px;"
                          " color: %1; }"
                          "QPushButton:checked { background: %2; border-color: %3; color: %4; }"
                          "QPushButton:checked:focus { border-color: %5; }")
        .arg(rgba(ThemeColors::textMuted()), rgba(ThemeColors::wash(accent)),
             rgba(ThemeColors::washBorder(accent)), rgba(accent),
             // On the accent's tint the focus ring is bright, as on the accent button.
             rgba(ThemeColors::textBright()));
}

// By default a tool button takes the focus by Tab but not by a click; strong focus allows both.
QToolButton* toolButton(QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setFixedSize(36, 36);
    button->setIconSize({20, 20});
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QString chipLabel(const S& s, LogLevel level)
{
    switch (level) {
    case LogLevel::info:
        return logsLevelInfo(s);
    case LogLevel::warning:
        return logsLevelWarn(s);
    case LogLevel::error:
        return logsLevelError(s);
    case LogLevel::rx:
        return logsLevelRx(s);
    case LogLevel::tx:
        return logsLevelTx(s);
    }
    return {};
}

} // namespace

// Members are initialised in the order they are declared: the log model has to come before the
// filter that reads it, and the stack before the pages that take it as parent.
LogsScreen::LogsScreen(WindowContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_dialogs(&context.fileDialogs),
      m_log(new LogModel(context.state, this)), m_filtered(new LogFilterModel(*m_log, this)),
      m_search(new QLineEdit(this)), m_autoScrollButton(toolButton(this)),
      m_export(toolButton(this)), m_clear(toolButton(this)), m_body(new QStackedWidget(this)),
      m_list(new QListView(m_body)),
      m_nothingLogged(new EmptyState(IconGlyph::article, {}, {}, m_body)),
      m_nothingMatches(new EmptyState(IconGlyph::filterAltOff, {}, {}, m_body)),
      m_selectedLine(new QPlainTextEdit(this))
{
    m_search->addAction(IconProvider::icon(IconGlyph::search, ThemeColors::textMuted()),
                        QLineEdit::LeadingPosition);
    m_search->setClearButtonEnabled(true);
    m_search->setMinimumWidth(120);
    m_export->setIcon(
        IconProvider::icon(IconGlyph::share, ThemeColors::textBright(), ThemeColors::textDimmed()));
    m_clear->setIcon(IconProvider::icon(IconGlyph::delete_, ThemeColors::textBright(),
                                        ThemeColors::textDimmed()));

    auto* toolbar = new QHBoxLayout;
    toolbar->setSpacing(4);
    toolbar->addWidget(m_search, 1);
    toolbar->addWidget(m_autoScrollButton);
    toolbar->addWidget(m_export);
    toolbar->addWidget(m_clear);

    auto* chips = new QHBoxLayout;
    chips->setSpacing(6);
    const QString style = chipStyle();
    for (LogLevel level : chipOrder) {
        auto* chip = new QPushButton(this);
        chip->setCheckable(true);
        chip->setStyleSheet(style);
        chip->setFont(ThemeFonts::text(12));
        chip->setChecked(m_filtered->levelShown(level));
        // Connected after the chip has taken its state from the filter, so that setting it up is
        // not sent back as a filter change.
        connect(chip, &QPushButton::toggled, this,
                [this, level](bool shown) { m_filtered->setLevelShown(level, shown); });
        m_chips[size_t(level)] = chip;
        chips->addWidget(chip);
    }
    chips->addStretch();
    // The chips sit between the toolbar and the list, though they were made after the list.
    QWidget* previous = m_clear;
    // Each call places one widget behind the one before, giving clear, info, warning, error, rx,
    // tx and then the list.
    for (LogLevel level : chipOrder) {
        QWidget::setTabOrder(previous, m_chips[size_t(level)]);
        previous = m_chips[size_t(level)];
    }
    QWidget::setTabOrder(previous, m_list);

    // setModel gives the list a new selection model, so the selection signals further down can be
    // connected only after it.
    m_list->setModel(m_filtered);
    m_list->setItemDelegate(new LogLineDelegate(m_list));
    // The view may measure one row and take the rest as equal, which holds because the delegate's
    // height depends on its font alone.
    m_list->setUniformItemSizes(true);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setMouseTracking(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->viewport()->setAutoFillBackground(false);
    m_body->addWidget(m_list);
    m_body->addWidget(m_nothingLogged);
    m_body->addWidget(m_nothingMatches);

    // Enter on the focused line copies it as a click does.
    auto* copy = new QAction(m_list);
    copy->setShortcuts(
        {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter), QKeySequence::Copy});
    // The shortcuts work only while the list itself has the focus, so Ctrl+C in the search field
    // or in the selected line still copies the text marked there.
    copy->setShortcutContext(Qt::WidgetShortcut);
    m_list->addAction(copy);
    connect(copy, &QAction::triggered, this, [this] { copyLine(m_list->currentIndex()); });
    connect(m_list, &QListView::clicked, this, &LogsScreen::copyLine);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LogsScreen::showSelectedLine);
    // A selection that goes with its rows or with the filter tells no selection change.
    connect(m_filtered, &QAbstractItemModel::rowsRemoved, this, &LogsScreen::showSelectedLine);
    // The list's own handling was connected in setModel and runs first, so the old selection is
    // already gone when the slot looks at it.
    connect(m_filtered, &QAbstractItemModel::modelReset, this, &LogsScreen::showSelectedLine);

    // A frame is one long word: it wraps anywhere rather than running off the side.
    m_selectedLine->setReadOnly(true);
    m_selectedLine->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_selectedLine->setFont(ThemeFonts::mono(LogLineDelegate::fontSize));
    m_selectedLine->setFrameShape(QFrame::NoFrame);
    // Room for four lines, whatever the message's length; longer ones scroll inside. With a line
    // spacing of 15 the height is 68. The font is set before this because the metrics come from
    // it.
    m_selectedLine->setFixedHeight(4 * m_selectedLine->fontMetrics().lineSpacing() + 8);
    m_selectedLine->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 0);
    layout->setSpacing(8);
    layout->addLayout(toolbar);
    layout->addLayout(chips);
    layout->addWidget(m_body, 1);
    layout->addWidget(m_selectedLine);

    connect(m_search, &QLineEdit::textChanged, m_filtered, &LogFilterModel::setTextFilter);
    connect(m_autoScrollButton, &QToolButton::clicked, this,
            [this] { setAutoScroll(!m_autoScroll); });
    connect(m_export, &QToolButton::clicked, this, &LogsScreen::exportLines);
    connect(m_clear, &QToolButton::clicked, this, &LogsScreen::clearLog);
    // This signal tells of the operator's actions on the bar, such as dragging it or turning the
    // wheel. A value set by code does not raise it, so scrollToBottom does not switch auto-scroll
    // by itself.
    connect(m_list->verticalScrollBar(), &QScrollBar::actionTriggered, this,
            &LogsScreen::onScrollAction);

    // The filter follows the log before this screen hears of a line (it subscribed first), so
    // the log's own signals see both counts settled; the filter's reset is a filter change.
    connect(m_filtered, &QAbstractItemModel::modelReset, this, &LogsScreen::refresh);
    connect(m_log, &QAbstractItemModel::rowsInserted, this, &LogsScreen::refresh);
    connect(m_log, &QAbstractItemModel::rowsRemoved, this, &LogsScreen::refresh);
    connect(m_log, &QAbstractItemModel::modelReset, this, &LogsScreen::refresh);
    // New lines are followed, whatever the count: on a full log one comes in as one goes out.
    connect(m_filtered, &QAbstractItemModel::rowsInserted, this, &LogsScreen::followNewLines);
    connect(m_filtered, &QAbstractItemModel::modelReset, this, &LogsScreen::followNewLines);
    connect(&m_context.language, &WindowLanguage::changed, this, &LogsScreen::retranslate);
    retranslate();
}

// Switching on jumps to the newest line at once, while switching off leaves the list where it is.
// The button's icon and texts depend on the flag, so they are set again through retranslate.
void LogsScreen::setAutoScroll(bool on)
{
    if (on == m_autoScroll)
        return;
    m_autoScroll = on;
    retranslate();
    if (on)
        followNewLines();
}

void LogsScreen::retranslate()
{
    const S& s = m_context.language.s();
    m_search->setPlaceholderText(logsFilterHint(s));
    m_search->setAccessibleName(logsFilterHint(s));
    const QString scrollText = m_autoScroll ? logsAutoScrollOn(s) : logsAutoScrollPaused(s);
    m_autoScrollButton->setIcon(
        m_autoScroll ? IconProvider::icon(IconGlyph::verticalAlignBottom, ThemeColors::accentText())
                     : IconProvider::icon(IconGlyph::pause, ThemeColors::textMuted()));
    m_autoScrollButton->setToolTip(scrollText);
    m_autoScrollButton->setAccessibleName(scrollText);
    m_export->setToolTip(logsExport(s));
    m_export->setAccessibleName(logsExport(s));
    m_clear->setToolTip(logsClear(s));
    m_clear->setAccessibleName(logsClear(s));
    m_selectedLine->setAccessibleName(logsSelectedLine(s));
    refresh();
}

// Brings the chips, the buttons and the visible page in line with both models. It changes neither
// of them, so it can run after any signal.
void LogsScreen::refresh()
{
    const S& s = m_context.language.s();
    for (LogLevel level : chipOrder) {
        // Counted over the whole log and not the filtered rows, so the chip of a hidden level
        // still tells how many lines it holds back. A count of 0 is left out.
        const int count = m_log->countOf(level);
        QString text = chipLabel(s, level);
        if (count >= 1)
            text += QLatin1Char(' ') + QString::number(count);
        m_chips[size_t(level)]->setText(text);
    }
    const int entries = m_log->rowCount();
    // Export goes by the lines that pass the filter, clear by the whole log: with 40 entries and
    // no match, export is off and clear stays on.
    m_export->setEnabled(m_filtered->rowCount() > 0);
    m_clear->setEnabled(entries > 0);
    if (m_filtered->rowCount() > 0) {
        m_body->setCurrentWidget(m_list);
        return;
    }
    m_nothingMatches->setTitle(logsNothingMatches(s));
    m_nothingMatches->setMessage(logsNothingMatchesText(s, entries));
    m_nothingLogged->setTitle(logsNothingLogged(s));
    m_nothingLogged->setMessage(logsNothingLoggedText(s));
    // An empty list has two causes: entries exist but the filter hides them, or nothing has been
    // logged yet.
    m_body->setCurrentWidget(entries > 0 ? m_nothingMatches : m_nothingLogged);
}

// Null while lines are shown. The cast holds because the stack has no pages other than the list
// and the two empty states; a page of another type would break it.
EmptyState* LogsScreen::emptyState() const
{
    return m_body->currentWidget() == m_list ? nullptr
                                             : static_cast<EmptyState*>(m_body->currentWidget());
}

void LogsScreen::followNewLines()
{
    // A pending scroll already covers lines that arrive before it runs.
    if (!m_autoScroll || m_scrollPending)
        return;
    // Once the view has taken the new rows in; several lines in one turn scroll once.
    m_scrollPending = true;
    // Queued on this object, so the call is dropped if the screen is destroyed first. The flag is
    // cleared before scrolling, so later lines can ask again, and auto-scroll is tested once more
    // because the operator may have paused it in the meantime.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_scrollPending = false;
            if (m_autoScroll)
                m_list->scrollToBottom();
        },
        Qt::QueuedConnection);
}

void LogsScreen::onScrollAction()
{
    // Called before the slider takes its new place: its position is where it is going.
    const QScrollBar* bar = m_list->verticalScrollBar();
    // With a maximum of 1000, dragging to 950 pauses auto-scroll and coming back to 1000 resumes
    // it. When all lines fit, the maximum is 0 and the position counts as the end.
    const bool atEnd = bar->sliderPosition() >= bar->maximum();
    if (atEnd != m_autoScroll)
        setAutoScroll(atEnd);
}

// Copies the message alone, without time and tag, and with the line breaks that its row shows as
// spaces. The index is invalid when the shortcut is pressed with no current line, and then nothing
// is copied.
void LogsScreen::copyLine(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    QGuiApplication::clipboard()->setText(index.data(LogModel::MessageRole).toString());
    showNotice(this, logsCopied(m_context.language.s()), NoteTone::success);
}

// Reads the selection afresh instead of using the signal's arguments, which lets selection
// changes, removed rows and resets share one slot. Single selection means that the first index is
// the whole of it.
void LogsScreen::showSelectedLine()
{
    const QModelIndexList selected = m_list->selectionModel()->selectedIndexes();
    m_selectedLine->setVisible(!selected.isEmpty());
    if (selected.isEmpty()) {
        m_selectedLine->clear();
        return;
    }
    const QModelIndex line = selected.front();
    m_selectedLine->setPlainText(QLatin1Char('[') + line.data(LogModel::ClockRole).toString() +
                                 QStringLiteral("] [") + line.data(LogModel::TagRole).toString() +
                                 QStringLiteral("] ") +
                                 line.data(LogModel::MessageRole).toString());
}

// The log is cleared in the application state; the list, counts and buttons here change when the
// log model signals it.
void LogsScreen::clearLog()
{
    m_context.state.clearLogs();
}

void LogsScreen::exportLines()
{
    // Guards calls that do not come through the button, which is disabled in this case.
    if (m_filtered->rowCount() == 0)
        return;
    const S& s = m_context.language.s();
    // Taken now: lines that arrive while the dialog is open are not what the operator saw.
    const QString text = m_filtered->exportText();
    const std::optional<QString> path =
        m_dialogs->saveFileName(this, logsExportDialogTitle(s), QStringLiteral("Corvane_logs.txt"),
                                logsExportFileFilter(s));
    // Without a chosen path nothing is written and no notice appears.
    if (!path)
        return;
    // The optional carries the failure, so an empty one means the file was written, the reverse of
    // the path above.
    const std::optional<FileWriteFailure> failed =
        FileWriter::standard().writeWhole(*path, text.toUtf8());
    if (!failed)
        showNotice(this, logsExported(s, *path), NoteTone::success);
    else
        showNotice(this, logsExportFailed(s, fileWriteFailureText(s, *failed)), NoteTone::danger);
}

} // namespace corvane
