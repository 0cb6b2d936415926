#include "cli/cli_app.h"
#include "cli/cli_environment.h"
#include "cli/command_line.h"
#include "platform/manual_clock.h"
#include "platform/memory_preferences.h"
#include "support/task_probe.h"

#include <stdexcept>
#include <variant>

#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using corvane::testing::TaskProbe;

namespace {

enum class Thrown { standardError, somethingElse };

// Commands on a machine whose Bluetooth central cannot be made, failing with an error of a
// kind no command expects.
class BrokenCentral final : public cli::CliEnvironment {
public:
    explicit BrokenCentral(Thrown thrown) : m_thrown(thrown) {}

    Clock& clock() override { return m_clock; }
    BleCentral& central() override
    {
        if (m_thrown == Thrown::standardError)
            throw std::logic_error("the adapter table is corrupt");
        throw 42;
    }
    Preferences& preferences() override { return m_preferences; }
    ManualClock* virtualClock() override { return &m_clock; }

    ManualClock m_clock;

private:
    Thrown m_thrown;
    MemoryPreferences m_preferences;
};

} // namespace

Q_DECLARE_METATYPE(Thrown)

class TestCliUnexpectedError : public QObject {
    Q_OBJECT

private slots:
    void anUnexpectedErrorEndsTheCommandWithExit1_data();
    void anUnexpectedErrorEndsTheCommandWithExit1();
};

void TestCliUnexpectedError::anUnexpectedErrorEndsTheCommandWithExit1_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Thrown>("thrown");
    QTest::addColumn<QString>("message");
    const QString advice = QStringLiteral(
        " This is a fault in corvane: please report it with the command line that led to it.\n");
    const QString withDetail = QStringLiteral("corvane: The command stopped on an unexpected "
                                              "error: the adapter table is corrupt.") +
                               advice;
    const QString withoutDetail =
        QStringLiteral("corvane: The command stopped on an unexpected error.") + advice;
    const QStringList scan{QStringLiteral("scan")};
    const QStringList run{QStringLiteral("run"), QStringLiteral("sweep"), QStringLiteral("--arm")};
    QTest::newRow("scan, a standard error") << scan << Thrown::standardError << withDetail;
    QTest::newRow("scan, something else") << scan << Thrown::somethingElse << withoutDetail;
    QTest::newRow("run, a standard error") << run << Thrown::standardError << withDetail;
    QTest::newRow("run, something else") << run << Thrown::somethingElse << withoutDetail;
}

void TestCliUnexpectedError::anUnexpectedErrorEndsTheCommandWithExit1()
{
    QFETCH(QStringList, arguments);
    QFETCH(Thrown, thrown);
    QFETCH(QString, message);

    QTemporaryDir reports;
    QVERIFY(reports.isValid());
    const auto parsed =
        cli::parseCommandLine(arguments + QStringList{QStringLiteral("--reports"), reports.path()});
    QVERIFY(std::holds_alternative<cli::CommandLine>(parsed));
    BrokenCentral environment(thrown);
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    cli::CliApp app(std::get<cli::CommandLine>(parsed), environment,
                    cli::CliOutput{S::english(), outStream, errStream, 0});

    const TaskProbe<cli::ExitCode> command(app.execute());
    environment.m_clock.advance(1'000);
    // The command ends with its exit code; a failure escaping it would leave whoever drives
    // the event loop waiting for one.
    QVERIFY(command.succeeded());
    QCOMPARE(*command.value(), cli::ExitCode::unexpected);
    QCOMPARE(cli::exitStatus(*command.value()), 1);
    outStream.flush();
    errStream.flush();
    QCOMPARE(err, message);
    QVERIFY(out.isEmpty());
}

QTEST_GUILESS_MAIN(TestCliUnexpectedError)

#include "test_cli_unexpected_error.moc"
