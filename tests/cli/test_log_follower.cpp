#include "cli/log_follower.h"
#include "state/app_on_virtual_bench.h"

#include <QTest>
#include <QTextStream>

using namespace corvane;
using corvane::testing::AppOnVirtualBench;

class TestLogFollower : public QObject {
    Q_OBJECT

private slots:
    void everyLineOnceInOrder();
};

void TestLogFollower::everyLineOnceInOrder()
{
    AppOnVirtualBench app;
    const auto line = [&](int i) {
        emit app.device().logged(LogEntry{LogLevel::info, QString::number(i), app.clock.now()});
    };
    line(0);
    QString text;
    QTextStream stream(&text);
    {
        // The lines already there are written at once; past the log's cap, and after the log
        // is cleared, each new line is written once more and no old one again.
        cli::LogFollower follower(app.state(), stream);
        for (int i = 1; i < AppState::logLimit + 1'000; ++i)
            line(i);
        app.state().clearLogs();
        line(AppState::logLimit + 1'000);
    }
    line(-1);

    const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), AppState::logLimit + 1'001);
    for (int i = 0; i < lines.size(); ++i)
        QVERIFY2(lines.at(i).endsWith(QStringLiteral(" INFO %1").arg(i)), qPrintable(lines.at(i)));
}

QTEST_GUILESS_MAIN(TestLogFollower)
#include "test_log_follower.moc"
