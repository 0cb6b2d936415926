/*
 * Checks the two ways a BenchProfileList is filled: one profile at a time through take(), and a
 * whole list at once through replace(). Profiles are written as short strings, turned into
 * MotorProfile objects on the way in and back into strings for the comparison, so order and
 * content are checked together. Both tests take the limit from BenchProfileList::capacity and
 * therefore follow a change of it.
 */
#include "domain/bench_profile_list.h"

#include <QTest>

using namespace corvane;

namespace {

// "name" or "name=kv": a profile as the bench sends it, its KV telling two sendings apart.
MotorProfile profileOf(const QString& spec)
{
    MotorProfile profile;
    const QStringList parts = spec.split(u'=');
    profile.name = parts.at(0);
    // value() gives an empty string when there is no "=" part, where at() would be out of range.
    profile.kv = parts.value(1);
    return profile;
}

// The reverse of profileOf(): a profile without a KV becomes its bare name again, so the strings
// sent can be compared with those held.
QStringList specsOf(const QList<MotorProfile>& profiles)
{
    QStringList specs;
    for (const MotorProfile& profile : profiles)
        specs.append(profile.kv.isEmpty() ? profile.name : profile.name + u'=' + profile.kv);
    return specs;
}

// Counts from 1, so entry i of the list carries the number i + 1. A count of 0 gives an empty
// list.
QStringList numbered(const QString& prefix, int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names.append(prefix + QString::number(i));
    return names;
}

} // namespace

class TestBenchProfileList : public QObject {
    Q_OBJECT

private slots:
    void takesProfilesOneByOne_data();
    void takesProfilesOneByOne();
    void aWholeListIsCutToTheSlots_data();
    void aWholeListIsCutToTheSlots();
};

void TestBenchProfileList::takesProfilesOneByOne_data()
{
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("held");
    QTest::addColumn<int>("leftOut");

    const QStringList full = numbered(QStringLiteral("P"), BenchProfileList::capacity);
    QTest::newRow("new names are appended") << QStringList{"A", "B"} << QStringList{"A", "B"} << 0;
    QTest::newRow("a known name is replaced and goes last")
        << QStringList{"A=900", "B", "A=1000"} << QStringList{"B", "A=1000"} << 0;
    QTest::newRow("a full list leaves new names out")
        << numbered(QStringLiteral("P"), BenchProfileList::capacity + 3) << full << 3;
    // One profile more than the list holds is sent, but its name is known, so none is refused. P3
    // sits at index 2; it leaves that place and returns at the end with its new KV.
    QStringList updated = full;
    updated.append(QStringLiteral("P3=2300"));
    QStringList afterUpdate = full;
    afterUpdate.removeAt(2);
    afterUpdate.append(QStringLiteral("P3=2300"));
    QTest::newRow("a full list still takes a known name") << updated << afterUpdate << 0;
}

void TestBenchProfileList::takesProfilesOneByOne()
{
    QFETCH(QStringList, sent);
    QFETCH(QStringList, held);
    QFETCH(int, leftOut);

    BenchProfileList list;
    int refused = 0;
    // take() returns whether the profile was accepted, and the refusals are counted.
    for (const QString& spec : sent)
        refused += list.take(profileOf(spec)) ? 0 : 1;
    QCOMPARE(specsOf(list.profiles()), held);
    QCOMPARE(refused, leftOut);
}

void TestBenchProfileList::aWholeListIsCutToTheSlots_data()
{
    QTest::addColumn<int>("sent");
    QTest::addColumn<int>("held");

    // Replacing with nothing must also remove the profile held before, not leave the list as it
    // was.
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("within the slots") << 3 << 3;
    QTest::newRow("every slot") << BenchProfileList::capacity << BenchProfileList::capacity;
    QTest::newRow("beyond the slots") << 200'000 << BenchProfileList::capacity;
}

void TestBenchProfileList::aWholeListIsCutToTheSlots()
{
    QFETCH(int, sent);
    QFETCH(int, held);

    BenchProfileList list;
    // Held beforehand under a name that is not among those sent, so it would show up if replace()
    // merged instead of replacing.
    list.take(profileOf(QStringLiteral("Old")));
    QList<MotorProfile> profiles;
    for (const QString& name : numbered(QStringLiteral("P"), sent))
        profiles.append(profileOf(name));
    // The return value is the number of profiles that found no slot: 0 for three sent, and 200000
    // less the capacity for the last row.
    QCOMPARE(list.replace(profiles), qsizetype(sent - held));
    // The bench's own order, from its first profile on; nothing held before stays.
    QCOMPARE(specsOf(list.profiles()), numbered(QStringLiteral("P"), held));
}

QTEST_GUILESS_MAIN(TestBenchProfileList)
#include "test_bench_profile_list.moc"
