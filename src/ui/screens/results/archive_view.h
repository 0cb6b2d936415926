#pragma once

#include "platform/clock.h"
#include "ui/models/archived_runs_model.h"

#include <functional>
#include <optional>

#include <QDate>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace corvane {

class ActionNote;
class ArchivedRunDelegate;
class SectionCard;
class WindowLanguage;

// The archive on the results tab: a search over test names, devices and benches, filters
// by program, device, bench and a range of days, and the matching runs newest first, read a
// page at a time as the list scrolls. Typing waits for a pause before it asks the archive;
// a filter asks at once. Either starts the list over from the top. Its owner says when to
// ask: the archive may be a server that keeps the window waiting while it is away. While runs
// are picked for a comparison, choosing a run picks it instead of opening it.
class ArchiveView : public QWidget {
    Q_OBJECT

public:
    // The pause after the last keystroke before the search goes to the archive.
    static constexpr int searchDelayMs = 300;
    // The first day a range may name; a date field showing it names no day.
    static QDate anyDay() { return {2000, 1, 1}; }

    ArchiveView(ArchivedRunsModel::Source source, Clock& clock, WindowLanguage& language,
                QWidget* parent = nullptr);

    // Asks the archive again for the filters' choices and the first page: it took runs,
    // or it is somewhere else now.
    void reload();
    // Says why the archive cannot be read, without asking it (which waits for it).
    void showUnreachable(const ArchiveFailure& failure);
    // The question the search and filters put to the archive.
    ArchiveQuery query() const;
    // While picking, rows wear their pick mark and choosing one says runPicked().
    void setPicking(bool picking, std::function<std::optional<int>(qint64 id)> pickOf);
    // The rows show the picks as they are now.
    void showPicks();

    QLineEdit& searchField() const { return *m_search; }
    QComboBox& programFilter() const { return *m_program; }
    QComboBox& deviceFilter() const { return *m_device; }
    QComboBox& benchFilter() const { return *m_bench; }
    QDateEdit& sinceField() const { return *m_since; }
    QDateEdit& untilField() const { return *m_until; }
    QListView& list() const { return *m_list; }
    const ArchivedRunsModel& runs() const { return *m_runs; }
    // "1 234 archived runs", or why nothing matches.
    QString countText() const;
    // Shown while the archive cannot be read, with the button that asks it again.
    const ActionNote& failureNote() const { return *m_failure; }
    QPushButton& retryButton() const { return *m_retry; }
    // Starts picking runs to compare; hidden while picking.
    QPushButton& compareButton() const { return *m_compare; }
    const ArchivedRunDelegate& delegate() const { return *m_delegate; }

signals:
    void runChosen(qint64 id);
    void runPicked(const ArchivedRun& run);
    void compareAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void askArchive();
    void choose(const QModelIndex& index);
    void fillChoices();
    // "All" alone in each filter, unless they offer more already.
    void offerEveryChoiceOnce();
    void offer(const QStringList& programs, const QStringList& devices, const QStringList& benches);
    void showCount();
    void retranslate();

    ArchivedRunsModel::Source m_source;
    Clock& m_clock;
    WindowLanguage& m_language;
    ArchivedRunsModel* m_runs;
    SectionCard* m_card;
    QLineEdit* m_search;
    QComboBox* m_program;
    QComboBox* m_device;
    QComboBox* m_bench;
    QLabel* m_sinceLabel;
    QDateEdit* m_since;
    QLabel* m_untilLabel;
    QDateEdit* m_until;
    ActionNote* m_failure;
    QPushButton* m_retry;
    QLabel* m_count;
    QListView* m_list;
    ArchivedRunDelegate* m_delegate;
    QPushButton* m_compare;
    Timer m_searchPause;
};

} // namespace corvane
