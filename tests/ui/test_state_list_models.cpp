/*
 * Puts the profile list and the program-parameter list over an application state on a virtual
 * bench, and checks that changes in the state reach a view as the right rows, roles and signals.
 * The state owns the data and the models read it, so a test changes the state, or edits through
 * the model, and then reads both. The profile tests connect to the bench before building the
 * model; the parameter tests only choose a program, which decides the rows.
 */
#include "domain/procedure_spec.h"
#include "l10n/s.h"
#include "state/app_on_virtual_bench.h"
#include "ui/models/profiles_model.h"
#include "ui/models/program_params_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace corvane;
using corvane::testing::AppOnVirtualBench;
using corvane::testing::TaskProbe;

namespace {

// Any inconsistent model signal aborts the run at once, in each test that attaches a tester.
constexpr auto fatal = QAbstractItemModelTester::FailureReportingMode::Fatal;

QStringList names(const ProfilesModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.append(model.index(row).data().toString());
    return names;
}

// Runs an asynchronous state operation to its end. A task that has failed or is still pending
// after the run does not count as succeeded. QVERIFY returns from this helper only, so the calling
// test goes on, though it is already marked as failed.
void call(AppOnVirtualBench& app, QCoro::Task<void> task)
{
    TaskProbe<void> probe(std::move(task));
    app.run(500);
    QVERIFY(probe.succeeded());
}

// Rows are looked up by key so that the tests do not depend on the order of the parameters. An
// unknown key gives -1, and the index made from it is invalid and yields no data.
int rowOfKey(const ProgramParamsModel& model, const QString& key)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.index(row).data(ProgramParamsModel::KeyRole).toString() == key)
            return row;
    }
    return -1;
}

} // namespace

// The profiles and program-parameter models, over the state on a virtual bench.
class TestStateListModels : public QObject {
    Q_OBJECT

private slots:
    void profilesComeAndGoRowByRow();
    void marksTheActiveProfile();

    void paramsFollowTheCatalogue();
    void editingAParam_data();
    void editingAParam();
    void anotherProgramResetsTheRows();
    void aResetClearsTheRejection();
};

void TestStateListModels::profilesComeAndGoRowByRow()
{
    AppOnVirtualBench app;
    QVERIFY(app.connect());
    ProfilesModel model(app.state());
    QAbstractItemModelTester tester(&model, fatal);
    const QString first = VirtualBenchConfig::sensibleProfile().name;
    QCOMPARE(names(model), QStringList{first});
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    // A copy of a complete profile stays valid to save. The new name alone makes it a separate
    // entry; saving again under that name, as done below, replaces it.
    MotorProfile added = app.state().profiles().front();
    added.name = QStringLiteral("Added");
    call(app, app.state().saveProfile(added));
    QCOMPARE(names(model), (QStringList{first, QStringLiteral("Added")}));
    QCOMPARE(inserted.size(), 1);

    // The bench's list comes back in whatever steps the state takes it: the row follows,
    // without a reset.
    added.kv = QStringLiteral("1234");
    call(app, app.state().saveProfile(added));
    QCOMPARE(model.profileAt(1).kv, QStringLiteral("1234"));
    QVERIFY(model.index(1)
                .data(ProfilesModel::SummaryRole)
                .toString()
                .contains(QStringLiteral("1234 KV")));

    // The save above may have taken the row out and put it back, so only the growth from here on
    // is counted.
    const qsizetype removedBefore = removed.size();
    call(app, app.state().removeProfile(added));
    QCOMPARE(names(model), QStringList{first});
    QCOMPARE(removed.size(), removedBefore + 1);
    // The spy has been on since before the first save, so this covers adding, changing and
    // removing together.
    QCOMPARE(resets.size(), 0);
}

void TestStateListModels::marksTheActiveProfile()
{
    VirtualBenchConfig config;
    MotorProfile other = VirtualBenchConfig::sensibleProfile();
    other.name = QStringLiteral("Other");
    // The second profile must be in the configuration before the bench is built from it.
    config.profiles.push_back(other);
    AppOnVirtualBench app(config);
    QVERIFY(app.connect());
    ProfilesModel model(app.state());
    QAbstractItemModelTester tester(&model, fatal);
    QCOMPARE(model.rowCount(), 2);
    QVERIFY(model.index(0).data(ProfilesModel::ActiveRole).toBool());
    QVERIFY(!model.index(1).data(ProfilesModel::ActiveRole).toBool());

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The first profile starts out active, so choosing the last one changes both rows.
    call(app, app.state().setActiveProfile(app.state().profiles().back()));
    QVERIFY(!model.index(0).data(ProfilesModel::ActiveRole).toBool());
    QVERIFY(model.index(1).data(ProfilesModel::ActiveRole).toBool());
    QCOMPARE(changed.size(), 2); // the row that lost the mark and the one that took it
    QCOMPARE(model.rowOf(QStringLiteral("Other")), 1);
    QCOMPARE(model.rowOf(QStringLiteral("Nobody")), -1);
}

void TestStateListModels::paramsFollowTheCatalogue()
{
    AppOnVirtualBench app;
    // The program is chosen before the model exists, so the first rows are already those of the
    // sweep.
    app.state().setMode(AnalyzeMode::sweep);
    ProgramParamsModel model(app.state());
    QAbstractItemModelTester tester(&model, fatal);

    const ProcedureSpec& spec = ProcedureSpec::of(AnalyzeMode::sweep);
    QCOMPARE(model.rowCount(), int(spec.params.size()));
    const QModelIndex step = model.index(rowOfKey(model, QStringLiteral("step")));
    QCOMPARE(step.data().toString(), QStringLiteral("Step"));
    QCOMPARE(step.data(ProgramParamsModel::UnitRole).toString(), QStringLiteral("%"));
    QCOMPARE(step.data(ProgramParamsModel::MinRole).toDouble(), 0.5);
    QCOMPARE(step.data(ProgramParamsModel::MaxRole).toInt(), 50);
    QCOMPARE(step.data(ProgramParamsModel::IntegerRole).toBool(), false);
    QCOMPARE(step.data(ProgramParamsModel::ValueRole).toDouble(), 5.0);
    // A real prints as it is stored.
    QCOMPARE(step.data(ProgramParamsModel::ValueTextRole).toString(), QStringLiteral("5.0"));
    // No error is an invalid value, not an empty string, so a view can test for it directly.
    QVERIFY(!step.data(ProgramParamsModel::ErrorRole).isValid());
    QVERIFY(model.flags(step).testFlag(Qt::ItemIsEditable));

    // The index is taken before the language changes and read afterwards. That works because a new
    // catalogue changes the texts and leaves the rows in place; a reset would invalidate it.
    const QModelIndex dwell = model.index(rowOfKey(model, QStringLiteral("dwellTime")));
    model.setCatalogue(S::russian());
    QCOMPARE(dwell.data().toString(),
             S::russian().text(S::Entry{"Dwell time", "program parameter"}));
    QCOMPARE(dwell.data(ProgramParamsModel::UnitRole).toString(),
             S::russian().text(S::Entry{"s", "unit: seconds"}));
}

void TestStateListModels::editingAParam_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error"); // empty: accepted
    QTest::addColumn<QString>("valueText");

    // Spaces around the number are ignored, and 7 in a real field is shown as 7.0.
    QTest::newRow("accepted") << int(AnalyzeMode::sweep) << QStringLiteral("dwellTime")
                              << QStringLiteral(" 7 ") << QString() << QStringLiteral("7.0");
    // 121 is just over the limit of 120. The stored value stays at 3.0: rejected input never
    // replaces it.
    QTest::newRow("out of range") << int(AnalyzeMode::sweep) << QStringLiteral("dwellTime")
                                  << QStringLiteral("121") << QStringLiteral("Allowed 0.5 – 120")
                                  << QStringLiteral("3.0");
    // The whole text has to be a number; 12a is not read as 12.
    QTest::newRow("not a number") << int(AnalyzeMode::sweep) << QStringLiteral("step")
                                  << QStringLiteral("12a") << QStringLiteral("Not a number")
                                  << QStringLiteral("5.0");
    QTest::newRow("blank") << int(AnalyzeMode::sweep) << QStringLiteral("step") << QString()
                           << QStringLiteral("Required") << QStringLiteral("5.0");
    QTest::newRow("whole numbers only")
        << int(AnalyzeMode::ir) << QStringLiteral("currentSteps") << QStringLiteral("3.5")
        << QStringLiteral("Whole numbers only") << QStringLiteral("5");
    // A whole-number field judges the value, not the spelling: 3.0 is taken and shown as 3, while
    // 3.5 in the row above is refused.
    QTest::newRow("a whole real for a whole-number field")
        << int(AnalyzeMode::ir) << QStringLiteral("currentSteps") << QStringLiteral("3.0")
        << QString() << QStringLiteral("3");
}

void TestStateListModels::editingAParam()
{
    QFETCH(int, mode);
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(QString, error);
    QFETCH(QString, valueText);

    AppOnVirtualBench app;
    app.state().setMode(AnalyzeMode(mode));
    ProgramParamsModel model(app.state());
    QAbstractItemModelTester tester(&model, fatal);
    const QModelIndex row = model.index(rowOfKey(model, key));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // The edit returns true even for bad input: the model takes the text and marks the field,
    // instead of refusing the edit and losing what was typed.
    QVERIFY(model.setData(row, typed));
    QVERIFY(!changed.isEmpty());
    // For accepted input the role is invalid, which reads as an empty string and so matches the
    // empty column.
    QCOMPARE(row.data(ProgramParamsModel::ErrorRole).toString(), error);
    QCOMPARE(row.data(ProgramParamsModel::ValueTextRole).toString(), valueText);
    // A single rejected field is enough to keep the whole program from being ready.
    QCOMPARE(app.state().procedureReady(), error.isEmpty());
    // A rejected field keeps what was typed in it; an accepted one shows the stored value.
    QCOMPARE(row.data(Qt::EditRole).toString(), error.isEmpty() ? valueText : typed);

    // The error is the catalogue's, in its language.
    if (!error.isEmpty()) {
        model.setCatalogue(S::russian());
        // No new edit is made here, so the message has to be put into words when it is read, not
        // stored as text at the time of rejection.
        QVERIFY(row.data(ProgramParamsModel::ErrorRole).toString() != error);
        QVERIFY(!row.data(ProgramParamsModel::ErrorRole).toString().isEmpty());
    }
}

void TestStateListModels::anotherProgramResetsTheRows()
{
    AppOnVirtualBench app;
    app.state().setMode(AnalyzeMode::sweep);
    ProgramParamsModel model(app.state());
    QAbstractItemModelTester tester(&model, fatal);
    // Leaves the step field rejected as blank before the program changes.
    QVERIFY(model.setData(model.index(rowOfKey(model, QStringLiteral("step"))), QString()));

    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    app.state().setMode(AnalyzeMode::endurance);
    // The programs have different parameters, so the rows are replaced in one reset and not
    // matched one by one.
    QCOMPARE(resets.size(), 1);
    QCOMPARE(model.rowCount(), int(ProcedureSpec::of(AnalyzeMode::endurance).params.size()));
    QCOMPARE(model.index(0).data(ProgramParamsModel::KeyRole).toString(),
             QStringLiteral("throttle"));

    // Back on the sweep, the field rejected there still shows its error.
    app.state().setMode(AnalyzeMode::sweep);
    // The index has to be looked up again, since the resets on the way invalidated earlier ones.
    // The rejection itself belongs to the sweep and outlives the visit to the other program.
    const QModelIndex step = model.index(rowOfKey(model, QStringLiteral("step")));
    QCOMPARE(step.data(ProgramParamsModel::ErrorRole).toString(), QStringLiteral("Required"));
}

void TestStateListModels::aResetClearsTheRejection()
{
    AppOnVirtualBench app;
    app.state().setMode(AnalyzeMode::sweep);
    ProgramParamsModel model(app.state());
    QAbstractItemModelTester tester(&model, fatal);
    const QModelIndex step = model.index(rowOfKey(model, QStringLiteral("step")));
    // 99 is over the step's maximum of 50, so the field starts out rejected.
    QVERIFY(model.setData(step, QStringLiteral("99")));
    QVERIFY(step.data(ProgramParamsModel::ErrorRole).isValid());

    // Restoring the defaults changes values but not rows, so the index taken above is still good
    // afterwards.
    app.state().resetProcedureParams();
    QVERIFY(!step.data(ProgramParamsModel::ErrorRole).isValid());
    // The rejected 99 must be dropped along with its error, or the editor would open on text that
    // no longer counts.
    QCOMPARE(step.data(Qt::EditRole).toString(), QStringLiteral("5.0"));
    QVERIFY(app.state().procedureReady());

    // Rejected from elsewhere, with no text typed here: the field is named.
    app.state().rejectParam(QStringLiteral("step"));
    // The name in the message is the field's label, Step, not its key, step. With no typed text
    // there is no particular fault to report.
    QCOMPARE(step.data(ProgramParamsModel::ErrorRole).toString(), QStringLiteral("Check Step"));
}

QTEST_GUILESS_MAIN(TestStateListModels)
#include "test_state_list_models.moc"
