#include "platform/manual_clock.h"
#include "platform/memory_preferences.h"
#include "state/archive_keeper.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;

namespace {

// The kind stays at its default, a SQLite file, so the path is all that has to be set.
ArchiveLocation fileAt(const QString& path)
{
    ArchiveLocation where;
    where.sqlitePath = path;
    return where;
}

// An archive that opens or fails as the test says, and counts how often it was opened.
struct Opening {
    // While this is set, each try to open throws it. A test resets it to let the archive come
    // back.
    std::optional<ArchiveFailure> failure;
    // Counts successful openings alone, as a failing one throws before it gets here.
    int opened = 0;
    // Holds the place of each try, failed ones included.
    std::vector<ArchiveLocation> places;

    // The function refers to this object and does not copy it, so a test can change the failure
    // after handing the opener over. The Opening must outlive the keeper and is therefore declared
    // before it.
    ArchiveKeeper::Opener opener()
    {
        return [this](const ArchiveLocation& where) -> std::unique_ptr<RunArchive> {
            places.push_back(where);
            if (failure)
                throw ArchiveUnavailableException(*failure);
            ++opened;
            return RunArchive::open(where);
        };
    }
};

const ArchiveFailure serverDown{ArchiveFailure::Kind::unreachable,
                                QStringLiteral("postgresql://lab@db:5432/runs"),
                                QStringLiteral("connection refused"), 0};

// Answers when the test says, and counts what it was asked to reach.
class HandProbe : public ServerProbe {
public:
    using ServerProbe::ServerProbe;

    // Nothing is answered here. The question stays open until the test calls answer(), which the
    // using line below makes public.
    void start(const ArchiveLocation& where) override { asked.push_back(where); }
    using ServerProbe::answer;

    std::vector<ArchiveLocation> asked;
};

} // namespace

class TestArchiveKeeper : public QObject {
    Q_OBJECT

private slots:
    void theDefaultIsAFileInTheDataFolder()
    {
        MemoryPreferences preferences;
        ManualClock clock;
        const ArchiveKeeper keeper(preferences, clock);

        QCOMPARE(keeper.location().kind, ArchiveLocation::Kind::sqlite);
        QCOMPARE(keeper.location().sqlitePath,
                 QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                     QStringLiteral("/archive.sqlite"));
        // Making a keeper does not open the archive, so nothing is known of it yet.
        QCOMPARE(keeper.status().state, ArchiveStatus::State::unknown);
    }

    void theLocationIsKeptInThePreferences()
    {
        MemoryPreferences preferences;
        ManualClock clock;
        const ArchiveLocation lab =
            ArchiveLocation::parse(QStringLiteral("postgresql://lab@db:5432/runs"));
        {
            // This keeper is gone before the next one is made, so the location can reach the
            // second through the preferences alone.
            ArchiveKeeper keeper(preferences, clock);
            keeper.setLocation(lab);
        }
        QCOMPARE(preferences.value(QStringLiteral("archive")), std::optional(lab.text()));

        const ArchiveKeeper restarted(preferences, clock);

        QVERIFY(restarted.location() == lab);
    }

    void aStoredLocationThatIsNoneGivesTheDefault()
    {
        MemoryPreferences preferences;
        ManualClock clock;
        // A location with a password in it is refused by the parser, which makes this stored text
        // no location at all.
        preferences.setValue(QStringLiteral("archive"),
                             QStringLiteral("postgresql://lab:pw@db/runs"));
        // Has to come before the keeper is made, because the constructor is what warns. The test
        // also fails if the warning does not come.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                 "^ArchiveKeeper: the stored archive .* is no location")));

        const ArchiveKeeper keeper(preferences, clock);

        QVERIFY(keeper.location() == ArchiveKeeper::defaultLocation());
    }

    void theStatusFollowsTheArchive()
    {
        QTemporaryDir folder;
        MemoryPreferences preferences;
        ManualClock clock;
        Opening opening;
        opening.failure = serverDown;
        ArchiveKeeper keeper(preferences, clock, opening.opener());
        // The location is set before the spy is made, so that the count starts with the first
        // check.
        keeper.setLocation(fileAt(folder.filePath(QStringLiteral("runs.sqlite"))));
        QSignalSpy changed(&keeper, &ArchiveKeeper::statusChanged);

        keeper.check();
        QCOMPARE(keeper.status(),
                 (ArchiveStatus{ArchiveStatus::State::unreachable, serverDown, 0}));
        QCOMPARE(changed.size(), 1);
        // Asked again while it is still away: the status stands, no one is told twice.
        keeper.check();
        QCOMPARE(changed.size(), 1);

        opening.failure.reset();
        keeper.check();
        QCOMPARE(keeper.status(), (ArchiveStatus{ArchiveStatus::State::ready, std::nullopt, 0}));
        QCOMPARE(changed.size(), 2);
        // Open once, it stays open.
        keeper.check();
        // Three checks and one successful opening: the first failed, the second opened the archive
        // and the third used it as it was.
        QCOMPARE(opening.opened, 1);
    }

    void aFailedCallDropsTheConnection()
    {
        QTemporaryDir folder;
        MemoryPreferences preferences;
        ManualClock clock;
        Opening opening;
        ArchiveKeeper keeper(preferences, clock, opening.opener());
        keeper.setLocation(fileAt(folder.filePath(QStringLiteral("runs.sqlite"))));
        keeper.check();

        // The keeper passes the exception on to the caller, but first notes the failure in its
        // status and lets go of the archive.
        QVERIFY_THROWS_EXCEPTION(ArchiveUnavailableException, keeper.use([](RunArchive&) {
            throw ArchiveUnavailableException(serverDown);
        }));
        QCOMPARE(keeper.status().state, ArchiveStatus::State::unreachable);

        keeper.check();
        // The second opening proves that the old connection was dropped and not used again.
        QCOMPARE(opening.opened, 2);
        QCOMPARE(keeper.status().state, ArchiveStatus::State::ready);
    }

    // Opening a server that is down waits out its connect timeout on the event loop: once found
    // down, it is only probed until its address answers, and every call fails at once.
    void aServerFoundDownIsProbedBeforeItIsOpenedAgain()
    {
        QTemporaryDir folder;
        MemoryPreferences preferences;
        ManualClock clock;
        int opens = 0;
        bool down = true;
        // Opening is not used here, as it would open the place it is given, a real server. This
        // opener takes the server's location and opens a local file in its stead.
        ArchiveKeeper keeper(
            preferences, clock, [&](const ArchiveLocation&) -> std::unique_ptr<RunArchive> {
                ++opens;
                if (down)
                    throw ArchiveUnavailableException(serverDown);
                return RunArchive::open(fileAt(folder.filePath(QStringLiteral("runs.sqlite"))));
            });
        auto probe = std::make_unique<HandProbe>(clock);
        // The keeper takes ownership of the probe in the next line, so the reference must be taken
        // first.
        HandProbe& probes = *probe;
        keeper.setServerProbe(std::move(probe));
        const ArchiveLocation lab =
            ArchiveLocation::parse(QStringLiteral("postgresql://lab@db:5432/runs"));
        keeper.setLocation(lab);
        const auto count = [&keeper] {
            return keeper.use([](RunArchive& archive) { return archive.count({}); });
        };

        QVERIFY_THROWS_EXCEPTION(ArchiveUnavailableException, count());
        QCOMPARE(opens, 1);
        // The second call throws the failure already known, without another try: opens stays at 1.
        QVERIFY_THROWS_EXCEPTION(ArchiveUnavailableException, count());
        QCOMPARE(opens, 1);
        QCOMPARE(keeper.status().state, ArchiveStatus::State::unreachable);
        QVERIFY(keeper.status().failure == serverDown);

        // No report waits, and still the server is probed on the retry's beat.
        clock.advance(ArchiveKeeper::retryMs);
        QCOMPARE(probes.asked.size(), size_t(1));
        QVERIFY(probes.asked.front() == lab);
        // A "no" from the probe leaves the server held as down, so the call after it fails without
        // opening anything.
        probes.answer(false);
        QVERIFY_THROWS_EXCEPTION(ArchiveUnavailableException, count());
        QCOMPARE(opens, 1);

        // The address answers: the archive is opened again at once.
        down = false;
        clock.advance(ArchiveKeeper::retryMs);
        QCOMPARE(probes.asked.size(), size_t(2));
        probes.answer(true);
        // One opening failed at the start and one followed the probe's answer. The second is
        // counted before count() is called, so the answer alone brought it about.
        QCOMPARE(opens, 2);
        QCOMPARE(keeper.status().state, ArchiveStatus::State::ready);
        QCOMPARE(count(), 0);
        // Reachable again, nothing is probed any more.
        clock.advance(3 * ArchiveKeeper::retryMs);
        QCOMPARE(probes.asked.size(), size_t(2));
    }

    // The operator's own check tries the server whatever the probe last found.
    void aCheckTriesAServerHeldUnreachable()
    {
        MemoryPreferences preferences;
        ManualClock clock;
        Opening opening;
        opening.failure = serverDown;
        ArchiveKeeper keeper(preferences, clock, opening.opener());
        // This probe is not answered in the test, so a second try can come from the check alone.
        keeper.setServerProbe(std::make_unique<HandProbe>(clock));
        keeper.setLocation(ArchiveLocation::parse(QStringLiteral("postgresql://lab@db:5432/runs")));

        keeper.check();
        keeper.check();

        // The places are counted because both tries fail, and opened would stay at 0.
        QCOMPARE(opening.places.size(), size_t(2));
        QCOMPARE(keeper.status().state, ArchiveStatus::State::unreachable);
    }

    void aReportThatIsNoRunSaysNothingOfTheArchive()
    {
        QTemporaryDir folder;
        MemoryPreferences preferences;
        ManualClock clock;
        ArchiveKeeper keeper(preferences, clock);
        keeper.setLocation(fileAt(folder.filePath(QStringLiteral("runs.sqlite"))));

        // A JSON array is no report. The exception has the same type as for an archive that is
        // away, so the type alone does not tell the two apart.
        QVERIFY_THROWS_EXCEPTION(ArchiveUnavailableException,
                                 keeper.archive({QByteArrayLiteral("[1, 2]")}));

        // The archive did open, and a report it cannot take must not mark it as unreachable.
        QCOMPARE(keeper.status().state, ArchiveStatus::State::ready);
    }

    void waitingReportsAreTriedAgainUntilNoneWait()
    {
        MemoryPreferences preferences;
        ManualClock clock;
        ArchiveKeeper keeper(preferences, clock);
        QSignalSpy due(&keeper, &ArchiveKeeper::retryDue);

        keeper.setWaiting(3);
        QCOMPARE(keeper.status().waiting, 3);
        // One millisecond short of the beat nothing is due; the next one brings the retry.
        clock.advance(ArchiveKeeper::retryMs - 1);
        QCOMPARE(due.size(), 0);
        clock.advance(1);
        QCOMPARE(due.size(), 1);
        // A count that changes does not put the next try off.
        keeper.setWaiting(4);
        clock.advance(ArchiveKeeper::retryMs);
        QCOMPARE(due.size(), 2);

        // With nothing waiting the beat stops, so ten more intervals add no retry.
        keeper.setWaiting(0);
        clock.advance(10 * ArchiveKeeper::retryMs);
        QCOMPARE(due.size(), 2);
    }

    void aNewLocationTakesTheWaitingReportsAtOnce()
    {
        QTemporaryDir folder;
        MemoryPreferences preferences;
        ManualClock clock;
        Opening opening;
        opening.failure = serverDown;
        ArchiveKeeper keeper(preferences, clock, opening.opener());
        // The keeper is still at the default location here. The opener throws before it opens
        // anything, so the file in the data folder is not touched.
        keeper.check();
        keeper.setWaiting(2);
        QSignalSpy due(&keeper, &ArchiveKeeper::retryDue);

        opening.failure.reset();
        keeper.setLocation(fileAt(folder.filePath(QStringLiteral("runs.sqlite"))));

        // What was found out about the old place says nothing of the new one, so the status goes
        // back to unknown.
        QCOMPARE(keeper.status().state, ArchiveStatus::State::unknown);
        // The clock is not advanced: the retry must be due at once and not after retryMs.
        clock.runDue();
        QCOMPARE(due.size(), 1);
        keeper.check();
        QVERIFY(opening.places.back() == keeper.location());
    }
};

QTEST_GUILESS_MAIN(TestArchiveKeeper)
#include "test_archive_keeper.moc"
