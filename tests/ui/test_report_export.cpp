/*
 * Saves and shares recorded runs through ReportExport and reads the written files back. Two fakes
 * stand on either side of the exporter: one answers the save dialog, the other receives the shared
 * file, and both keep a record of what they were given. Two builders supply the runs: a quick
 * climb through the throttles, and one that holds four throttles long enough to settle, from whose
 * formula the expected means and spreads follow. The fakes are set up before the exporter's
 * coroutine is awaited, so the outcome and the files on disk can be checked right after the call.
 */
#include "domain/procedure_spec.h"
#include "support/poppler.h"
#include "ui/export/desktop_share.h"
#include "ui/export/file_dialogs.h"
#include "ui/export/report_export.h"
#include "ui/export/steps_csv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <qcoro/qcorotask.h>

using namespace corvane;
using namespace corvane::testing;

namespace {

// Answers the save dialog with a set path (or none) and remembers what it was offered.
class FakeDialogs final : public FileDialogs {
public:
    // Left empty, it stands for the user closing the dialog.
    std::optional<QString> answer;
    QString offeredName;
    QString offeredFilter;
    // Tells a dialog that was closed from one that was not opened.
    int asked = 0;

    std::optional<QString> saveFileName(QWidget*, const QString&, const QString& suggestedName,
                                        const QString& filter) override
    {
        ++asked;
        offeredName = suggestedName;
        offeredFilter = filter;
        return answer;
    }
    std::optional<QString> openFileName(QWidget*, const QString&, const QString&) override
    {
        return std::nullopt;
    }
};

class FakeShare final : public DesktopShare {
public:
    explicit FakeShare(QString folder) : m_folder(std::move(folder)) {}

    // The answer hand() gives; false plays a desktop that does not accept the file.
    bool takes = true;
    QStringList handed;

    bool hand(const QString& path) override
    {
        // Noted before answering, so refused paths are recorded too.
        handed << path;
        return takes;
    }
    QString folder() const override { return m_folder; }

private:
    QString m_folder;
};

// Builds 21 samples 0.05 s apart, one for each throttle from 0 to 100 in steps of 5. At 50 % that
// is 0.5 + 15 = 15.5 A, 255.75 W, 10000 rpm and a thrust of 600 g.
StoredRun sweepRun()
{
    const ProcedureSpec& spec = ProcedureSpec::of(AnalyzeMode::sweep);
    MotorProfile profile;
    profile.name = QStringLiteral("2207 Тест");
    auto run = std::make_shared<AnalysisRun>(
        AnalysisRun(AnalyzeMode::sweep, AnalysisRun::microsOf(QDateTime(QDate(2025, 3, 7), {9, 5})),
                    QStringLiteral("Bench-1"), QStringLiteral("prop A"), spec.defaults(), profile));
    for (int i = 0; i <= 20; ++i) {
        const double throttle = 5.0 * i;
        run->addSample({.voltage = 16.5,
                        .current = 0.5 + throttle * 0.3,
                        .power = 16.5 * (0.5 + throttle * 0.3),
                        .rpm = qint64(200 * throttle),
                        .thrust = 12 * throttle},
                       i * 0.05, throttle);
    }
    return run;
}

// Four throttles held for three seconds each, 0.1 s apart: 20 samples of each settle. The
// thrust alternates by a gram about 12 g per percent; the ESC reports no temperature.
StoredRun steppedRun(QString testName = QStringLiteral("prop A"))
{
    MotorProfile profile;
    profile.name = QStringLiteral("2207 Тест");
    profile.kv = QStringLiteral("1750");
    profile.cells = 6;
    auto run = std::make_shared<AnalysisRun>(
        AnalysisRun(AnalyzeMode::sweep, AnalysisRun::microsOf(QDateTime(QDate(2025, 3, 7), {9, 5})),
                    QStringLiteral("Bench-1"), std::move(testName),
                    ProcedureSpec::of(AnalyzeMode::sweep).defaults(), profile));
    // Counts on across the throttles, so the time climbs from 0 to 11.9 s without starting again
    // at each step.
    int sample = 0;
    // Within a step i % 2 adds 0 and 1 in turn, so an even number of settled samples in a row
    // averages 12 × throttle + 0.5: 120.5 at 10 %, 840.5 at 70 %.
    for (const double throttle : {10.0, 30.0, 50.0, 70.0}) {
        for (int i = 0; i < 30; ++i, ++sample)
            run->addSample({.voltage = 16.5,
                            .current = throttle / 5,
                            .power = 16.5 * throttle / 5,
                            .rpm = qint64(200 * throttle),
                            .thrust = 12 * throttle + i % 2},
                           sample / 10.0, throttle);
    }
    return run;
}

// A file that cannot be opened reads as empty, so a missing file shows up as a failed comparison
// of its contents.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestReportExport : public QObject {
    Q_OBJECT

private slots:
    void csvStartsWithTheByteOrderMarkAndTheHeader()
    {
        QTemporaryDir dir;
        FakeDialogs dialogs;
        FakeShare share(dir.filePath(QStringLiteral("share")));
        // The answer differs from the suggested name, so the test can tell that the user's choice
        // wins over X.csv.
        dialogs.answer = dir.filePath(QStringLiteral("chosen.csv"));
        ReportExport exporter(dialogs, share);
        const StoredRun run = sweepRun();

        // save() is a coroutine; waitFor() runs the event loop until it finishes and hands back
        // its result.
        const ExportOutcome outcome = QCoro::waitFor(exporter.save(
            nullptr, run, QStringLiteral("X"), dir.path(), ReportFormat::csv, S::english()));

        QCOMPARE(outcome.kind, ExportOutcome::Kind::saved);
        QCOMPARE(outcome.path, *dialogs.answer);
        QCOMPARE(dialogs.offeredName, QStringLiteral("X.csv"));
        QVERIFY(dialogs.offeredFilter.endsWith(QStringLiteral("(*.csv)")));
        const QByteArray bytes = contentsOf(outcome.path);
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        // The expected header is taken from the run's own CSV, so a new column needs no change
        // here.
        const QByteArray header = run->toCsv().section(QLatin1Char('\n'), 0, 0).toUtf8();
        // An empty header would equal an empty slice of the file, and the next check would pass
        // without proving a thing.
        QVERIFY(!header.isEmpty());
        // The byte order mark takes three bytes in UTF-8, so the text starts at offset 3.
        QCOMPARE(bytes.mid(3, header.size()), header);
    }

    void stepsCsvReadsBackAsTheSteps()
    {
        QTemporaryDir dir;
        FakeDialogs dialogs;
        FakeShare share(dir.filePath(QStringLiteral("share")));
        dialogs.answer = dir.filePath(QStringLiteral("steps.csv"));
        ReportExport exporter(dialogs, share);
        const StoredRun run = steppedRun();

        const ExportOutcome outcome = QCoro::waitFor(exporter.save(
            nullptr, run, QStringLiteral("X"), dir.path(), ReportFormat::stepsCsv, S::russian()));

        QCOMPARE(outcome.kind, ExportOutcome::Kind::saved);
        // The suffix keeps the suggested name apart from X.csv, which the samples of the same run
        // get.
        QCOMPARE(dialogs.offeredName, QStringLiteral("X-steps.csv"));
        QVERIFY(dialogs.offeredFilter.endsWith(QStringLiteral("(*.csv)")));
        const QByteArray bytes = contentsOf(outcome.path);
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF# "));
        // Empty parts are dropped, so a line break at the end of the file does not count as a
        // line.
        const QStringList lines =
            QString::fromUtf8(bytes.mid(3)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The title and twelve facts, that the run gave no conditions and what the
        // coefficients were computed with, the column names, a row per step.
        QCOMPARE(lines.size(), 15 + 1 + 4);
        QCOMPARE(lines[0], QStringLiteral("# Corvane: установившиеся ступени"));
        // Looked up by content, not by position, so the facts may change places. A dash marks what
        // the run does not say, here the stop reason and the conditions.
        for (const QString& fact :
             {QStringLiteral("# Программа: Развёртка"),
              QStringLiteral("# Настройки: minThrottle=0.0 maxThrottle=100.0 step=5.0 "
                             "dwellTime=3.0"),
              QStringLiteral("# Профиль: 2207 Тест"), QStringLiteral("# Стенд: Bench-1"),
              QStringLiteral("# Батарея: 6S"), QStringLiteral("# Причина остановки: —"),
              QStringLiteral("# Условия испытания: —")})
            QVERIFY2(lines.contains(fact),
                     qPrintable(fact + QStringLiteral(" in ") + lines.mid(0, 15).join(u'\n')));
        for (qsizetype i = 0; i < 15; ++i)
            QVERIFY2(lines[i].startsWith(QStringLiteral("# ")), qPrintable(lines[i]));

        // A plain split is enough because the column names hold no commas or quotes, which
        // stepsCsvColumnNamesNeedNoQuoting checks.
        const QStringList columns = lines[15].split(QLatin1Char(','));
        QCOMPARE(columns.size(), 29);
        QCOMPARE(columns[0], QStringLiteral("Газ (%)"));
        const qsizetype thrust = columns.indexOf(QStringLiteral("Тяга: среднее (г)"));
        const qsizetype spread = columns.indexOf(QStringLiteral("Тяга: СКО (г)"));
        const qsizetype escCount = columns.indexOf(QStringLiteral("Темп. ESC: n"));
        // indexOf() gives -1 for a name that is not there, and 0 is the throttle's column, so each
        // index has to be above 0 before it is used below.
        QVERIFY2(thrust > 0 && spread > 0 && escCount > 0, qPrintable(lines[15]));
        const std::vector<double> throttles{10, 30, 50, 70};
        for (size_t step = 0; step < throttles.size(); ++step) {
            // Fifteen lines of facts and the line of names come first, so the rows start at index
            // 16.
            const QStringList fields = lines[qsizetype(16 + step)].split(QLatin1Char(','));
            QCOMPARE(fields.size(), columns.size());
            QCOMPARE(fields[0].toDouble(), throttles[step]);
            QCOMPARE(fields[3], QStringLiteral("20"));
            QCOMPARE(fields[thrust].toDouble(), 12 * throttles[step] + 0.5);
            // The spread is a sample deviation. Ten values lie 0.5 below the mean and ten 0.5
            // above, so the squares add up to 5, and the root of 5 / 19 is 0.513. Dividing by 20
            // would give 0.500 instead.
            QCOMPARE(fields[spread], QStringLiteral("0.513"));
            // No temperature: no mean, no spread, n 0.
            QCOMPARE(fields[escCount - 2], QString());
            QCOMPARE(fields[escCount - 1], QString());
            QCOMPARE(fields[escCount], QStringLiteral("0"));
        }
    }

    void stepsCsvFollowsTheUnitsAndTheSamplesKeepGrams()
    {
        QTemporaryDir dir;
        FakeDialogs dialogs;
        FakeShare share(dir.filePath(QStringLiteral("share")));
        ReportExport exporter(dialogs, share);
        // Set once for both saves below. The steps file must follow these units, while the samples
        // file, written by the same exporter, must ignore them.
        exporter.setUnits({ThrustUnit::newton, TemperatureUnit::fahrenheit});
        const StoredRun run = steppedRun();

        dialogs.answer = dir.filePath(QStringLiteral("steps.csv"));
        const ExportOutcome steps = QCoro::waitFor(exporter.save(
            nullptr, run, QStringLiteral("X"), dir.path(), ReportFormat::stepsCsv, S::english()));
        QCOMPARE(steps.kind, ExportOutcome::Kind::saved);
        const QStringList lines = QString::fromUtf8(contentsOf(steps.path).mid(3))
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Fifteen lines of facts, then the column names.
        const QStringList columns = lines[15].split(QLatin1Char(','));
        const qsizetype thrust = columns.indexOf(QStringLiteral("Thrust mean (N)"));
        QVERIFY2(thrust > 0, qPrintable(lines[15]));
        QVERIFY(columns.contains(QStringLiteral("Thrust std (N)")));
        QVERIFY(columns.contains(QStringLiteral("ESC temp mean (°F)")));
        QVERIFY(columns.contains(QStringLiteral("Efficiency (N/W)")));
        QVERIFY(columns.contains(QStringLiteral("Normalised thrust (N)")));
        const QStringList first = lines[16].split(QLatin1Char(','));
        // 120.5 g with the grams' three decimals, in newtons with two more.
        QCOMPARE(first[thrust], QStringLiteral("1.18170"));

        dialogs.answer = dir.filePath(QStringLiteral("samples.csv"));
        const ExportOutcome samples = QCoro::waitFor(exporter.save(
            nullptr, run, QStringLiteral("X"), dir.path(), ReportFormat::csv, S::english()));
        QCOMPARE(samples.kind, ExportOutcome::Kind::saved);
        QCOMPARE(contentsOf(samples.path).mid(3), run->toCsv().toUtf8());
    }

    void stepsCsvGivesTheAirInTheChosenUnit_data()
    {
        QTest::addColumn<DisplayUnits>("units");
        QTest::addColumn<QString>("temperature");
        QTest::newRow("Celsius") << DisplayUnits{} << "# Air temperature: 25.0 °C";
        // 25 × 9 / 5 + 32 = 77, so both rows describe the same air.
        QTest::newRow("Fahrenheit") << DisplayUnits{ThrustUnit::newton, TemperatureUnit::fahrenheit}
                                    << "# Air temperature: 77.0 °F";
    }

    void stepsCsvGivesTheAirInTheChosenUnit()
    {
        QFETCH(DisplayUnits, units);
        QFETCH(QString, temperature);
        QTemporaryDir dir;
        FakeDialogs dialogs;
        FakeShare share(dir.filePath(QStringLiteral("share")));
        dialogs.answer = dir.filePath(QStringLiteral("steps.csv"));
        ReportExport exporter(dialogs, share);
        exporter.setUnits(units);
        // Works on a copy, which can be given conditions, and moves it into a new shared run for
        // the exporter.
        AnalysisRun room = *steppedRun();
        room.setConditions(TestConditions{25.0, 1004.0, std::nullopt, 48.0});

        const ExportOutcome outcome = QCoro::waitFor(
            exporter.save(nullptr, std::make_shared<const AnalysisRun>(std::move(room)),
                          QStringLiteral("X"), dir.path(), ReportFormat::stepsCsv, S::english()));
        QCOMPARE(outcome.kind, ExportOutcome::Kind::saved);
        const QStringList lines = QString::fromUtf8(contentsOf(outcome.path).mid(3))
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(lines.contains(temperature), qPrintable(lines.join(u'\n')));
        QVERIFY(lines.contains(QStringLiteral("# Air pressure: 1004.0 hPa")));
        QVERIFY(lines.contains(QStringLiteral("# Relative humidity: 48 %")));
    }

    void stepsCsvKeepsEachFactToItsLine()
    {
        QTemporaryDir dir;
        FakeDialogs dialogs;
        FakeShare share(dir.filePath(QStringLiteral("share")));
        dialogs.answer = dir.filePath(QStringLiteral("steps.csv"));
        ReportExport exporter(dialogs, share);

        const ExportOutcome outcome = QCoro::waitFor(
            exporter.save(nullptr, steppedRun(QStringLiteral("prop A\nsecond, \"wet\"")),
                          QStringLiteral("X"), dir.path(), ReportFormat::stepsCsv, S::english()));

        QCOMPARE(outcome.kind, ExportOutcome::Kind::saved);
        // The line break in the name becomes a space, since a second line without the leading #
        // would not look like a fact. The quotes stay as they are. The breaks around the expected
        // text make the match cover the whole line.
        const QString text = QString::fromUtf8(contentsOf(outcome.path).mid(3));
        QVERIFY2(text.contains(QStringLiteral("\n# Test: prop A second, \"wet\"\n")),
                 qPrintable(text));
    }

    void stepsCsvColumnNamesNeedNoQuoting()
    {
        for (const S* s : {&S::english(), &S::russian()}) {
            const StoredRun run = steppedRun();
            const QString text = stepsCsv(*s, *run, SteadySteps::of(run->samples()), QString());
            // Index 15 is the sixteenth line, straight after the fifteen lines of facts.
            const QString columns = text.section(QLatin1Char('\n'), 15, 15);
            // 28 commas part 29 names, so a comma inside a name would raise the count.
            QCOMPARE(columns.count(QLatin1Char(',')), 28);
            QVERIFY2(!columns.contains(QLatin1Char('"')), qPrintable(columns));
        }
    }

    void closingTheDialogWritesNothing()
    {
        QTemporaryDir dir;
        FakeDialogs dialogs;
        FakeShare share(dir.filePath(QStringLiteral("share")));
        ReportExport exporter(dialogs, share);

        const ExportOutcome outcome = QCoro::waitFor(exporter.save(
            nullptr, sweepRun(), QStringLiteral("X"), dir.path(), ReportFormat::pdf, S::english()));

        // A closed dialog is its own outcome, apart from a failure, so a caller can tell the two
        // apart.
        QCOMPARE(outcome.kind, ExportOutcome::Kind::cancelled);
        QCOMPARE(dialogs.asked, 1);
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    void aBareNameGoesToTheReportsFolder_data()
    {
        QTest::addColumn<bool>("hasFolder");
        QTest::newRow("with a reports folder") << true;
        QTest::newRow("without one") << false;
    }

    void aBareNameGoesToTheReportsFolder()
    {
        QFETCH(bool, hasFolder);
        QTemporaryDir dir;
        FakeDialogs dialogs;
        FakeShare share(dir.filePath(QStringLiteral("share")));
        // A name without a folder, as a dialog might return it; the exporter has to decide where
        // it goes.
        dialogs.answer = QStringLiteral("X.csv");
        ReportExport exporter(dialogs, share);
        const std::optional<QString> folder = hasFolder ? std::optional(dir.path()) : std::nullopt;

        const ExportOutcome outcome = QCoro::waitFor(exporter.save(
            nullptr, sweepRun(), QStringLiteral("X"), folder, ReportFormat::csv, S::english()));

        if (hasFolder) {
            QCOMPARE(outcome.kind, ExportOutcome::Kind::saved);
            QCOMPARE(outcome.path, dir.filePath(QStringLiteral("X.csv")));
            QVERIFY(QFileInfo::exists(outcome.path));
        } else {
            // With no folder to complete the name, the export ends as a failure and says why.
            QCOMPARE(outcome.kind, ExportOutcome::Kind::failed);
            QCOMPARE(
                outcome.message,
                QStringLiteral("No storage on this platform — reports last for the session only."));
        }
    }

    void aFailedWriteLeavesNothingBehind_data()
    {
        QTest::addColumn<ReportFormat>("format");
        QTest::newRow("csv") << ReportFormat::csv;
        QTest::newRow("steps csv") << ReportFormat::stepsCsv;
        QTest::newRow("pdf") << ReportFormat::pdf;
    }

    void aFailedWriteLeavesNothingBehind()
    {
        QFETCH(ReportFormat, format);
        QTemporaryDir dir;
        // The chosen folder is a file: nothing can be written under it, whoever runs the test.
        const QString notAFolder = dir.filePath(QStringLiteral("notes"));
        {
            // The block closes the file, so its contents are on disk before the exporter runs.
            QFile file(notAFolder);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("earlier notes");
        }
        FakeDialogs dialogs;
        FakeShare share(dir.filePath(QStringLiteral("share")));
        // filePath() joins the text without looking at the disk, so it can give a path below a
        // file: notes/X.out.
        dialogs.answer = QDir(notAFolder).filePath(QStringLiteral("X.out"));
        ReportExport exporter(dialogs, share);

        const ExportOutcome outcome = QCoro::waitFor(exporter.save(
            nullptr, sweepRun(), QStringLiteral("X"), dir.path(), format, S::english()));

        QCOMPARE(outcome.kind, ExportOutcome::Kind::failed);
        QVERIFY(!outcome.message.isEmpty());
        QCOMPARE(contentsOf(notAFolder), QByteArray("earlier notes"));
        // The folder must hold the old file and nothing else: no half-written report, and no share
        // folder made along the way.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("notes")});
    }

    void pdfReadsBackAsTheReport()
    {
        QTemporaryDir dir;
        FakeDialogs dialogs;
        FakeShare share(dir.filePath(QStringLiteral("share")));
        dialogs.answer = dir.filePath(QStringLiteral("report.pdf"));
        ReportExport exporter(dialogs, share);

        const ExportOutcome outcome = QCoro::waitFor(exporter.save(
            nullptr, sweepRun(), QStringLiteral("X"), dir.path(), ReportFormat::pdf, S::russian()));

        QCOMPARE(outcome.kind, ExportOutcome::Kind::saved);
        QVERIFY(dialogs.offeredFilter.endsWith(QStringLiteral("(*.pdf)")));
        POPPLER(text, QStringLiteral("pdftotext"), outcome.path, QStringLiteral("-"));
        const QString flat = flatText(text);
        QVERIFY2(flat.contains(QStringLiteral("2207 Тест")), qPrintable(flat.left(300)));
        QVERIFY2(flat.contains(QStringLiteral("prop A")), qPrintable(flat.left(300)));
    }

    void shareHandsTheSameFileOverEachTime()
    {
        QTemporaryDir dir;
        FakeDialogs dialogs;
        // Neither folder of this path exists yet, so both have to be created before the report can
        // be written.
        FakeShare share(dir.filePath(QStringLiteral("not yet made/share")));
        ReportExport exporter(dialogs, share);
        const StoredRun run = sweepRun();

        const ExportOutcome first =
            QCoro::waitFor(exporter.share(run, QStringLiteral("X"), S::english()));
        // Read before the second share touches the file: a valid time shows that the first share
        // had already written it.
        const QDateTime firstWritten = QFileInfo(first.path).lastModified();
        const ExportOutcome second =
            QCoro::waitFor(exporter.share(run, QStringLiteral("X"), S::english()));

        QCOMPARE(first.kind, ExportOutcome::Kind::saved);
        QCOMPARE(second.kind, ExportOutcome::Kind::saved);
        const QString expected = QDir(share.folder()).filePath(QStringLiteral("X.pdf"));
        QCOMPARE(first.path, expected);
        QCOMPARE(second.path, expected);
        QCOMPARE(share.handed, (QStringList{expected, expected}));
        QVERIFY(firstWritten.isValid());
        // One file after two shares: the second replaces or reuses the first instead of adding a
        // numbered copy.
        QCOMPARE(QDir(share.folder()).entryList(QDir::Files), QStringList{QStringLiteral("X.pdf")});
        QCOMPARE(dialogs.asked, 0);
    }

    void aRefusedHandOverKeepsTheFile()
    {
        QTemporaryDir dir;
        FakeDialogs dialogs;
        FakeShare share(dir.filePath(QStringLiteral("share")));
        share.takes = false;
        ReportExport exporter(dialogs, share);

        const ExportOutcome outcome =
            QCoro::waitFor(exporter.share(sweepRun(), QStringLiteral("X"), S::english()));

        // The kind differs from failed because the report was written and can still be opened from
        // its path.
        QCOMPARE(outcome.kind, ExportOutcome::Kind::handoffFailed);
        QVERIFY(QFileInfo(outcome.path).size() > 0);
        QVERIFY(contentsOf(outcome.path).startsWith("%PDF"));
    }
};

QTEST_MAIN(TestReportExport)
#include "test_report_export.moc"
