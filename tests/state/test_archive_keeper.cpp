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

ArchiveLocation fileAt(const QString& path)
{
    ArchiveLocation where;
    where.sqlitePath = path;
    return where;
}

// An archive that opens or fails as the test says, and counts how often it was opened.
struct Opening {
    std::optional<ArchiveFailure> failure;
    int opened = 0;
    std::vector<ArchiveLocation> places;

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
        QCOMPARE(keeper.status().state, ArchiveStatus::State::unknown);
    }

    void theLocationIsKeptInThePreferences()
    {
        MemoryPreferences preferences;
        ManualClock clock;
        const ArchiveLocation lab =
            ArchiveLocation::parse(QStringLiteral("postgresql://lab@db:5432/runs"));
        {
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
        preferences.setValue(QStringLiteral("archive"),
                             QStringLiteral("postgresql://lab:pw@db/runs"));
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

        QVERIFY_THROWS_EXCEPTION(ArchiveUnavailableException, keeper.use([](RunArchive&) {
            throw ArchiveUnavailableException(serverDown);
        }));
        QCOMPARE(keeper.status().state, ArchiveStatus::State::unreachable);

        keeper.check();
        QCOMPARE(opening.opened, 2);
        QCOMPARE(keeper.status().state, ArchiveStatus::State::ready);
    }

    void aReportThatIsNoRunSaysNothingOfTheArchive()
    {
        QTemporaryDir folder;
        MemoryPreferences preferences;
        ManualClock clock;
        ArchiveKeeper keeper(preferences, clock);
        keeper.setLocation(fileAt(folder.filePath(QStringLiteral("runs.sqlite"))));

        QVERIFY_THROWS_EXCEPTION(ArchiveUnavailableException,
                                 keeper.archive({QByteArrayLiteral("[1, 2]")}));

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
        clock.advance(ArchiveKeeper::retryMs - 1);
        QCOMPARE(due.size(), 0);
        clock.advance(1);
        QCOMPARE(due.size(), 1);
        // A count that changes does not put the next try off.
        keeper.setWaiting(4);
        clock.advance(ArchiveKeeper::retryMs);
        QCOMPARE(due.size(), 2);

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
        keeper.check();
        keeper.setWaiting(2);
        QSignalSpy due(&keeper, &ArchiveKeeper::retryDue);

        opening.failure.reset();
        keeper.setLocation(fileAt(folder.filePath(QStringLiteral("runs.sqlite"))));

        QCOMPARE(keeper.status().state, ArchiveStatus::State::unknown);
        clock.runDue();
        QCOMPARE(due.size(), 1);
        keeper.check();
        QVERIFY(opening.places.back() == keeper.location());
    }
};

QTEST_GUILESS_MAIN(TestArchiveKeeper)
#include "test_archive_keeper.moc"
