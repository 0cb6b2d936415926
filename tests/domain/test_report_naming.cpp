/*
 * Checks how ReportNaming turns a run's date, mode and test name into a file name. Each text goes
 * through slug, which strips what a path cannot hold; empty parts are dropped, the rest are joined
 * with underscores, and "report" stands in when nothing is left. Further tests cover the stored
 * JSON form, the fixed order of the parts, and names too long for the file system. The length
 * tests recompute what a name may hold instead of listing expected names, using the helpers at the
 * top.
 */
#include "domain/analysis_run.h"
#include "domain/report_naming.h"

#include <QTest>
#include <QTextBoundaryFinder>

using namespace corvane;

namespace {

// Single-digit month, day, hour, minute and second, so a name without zero padding would fail: the
// expected text is 2024-03-05_09-07-02.
const QDateTime march5(QDate(2024, 3, 5), QTime(9, 7, 2));

// Keeps the order given, so a comparison with parts() checks the order too. The names must be
// known ones, as the lookup result is dereferenced without a check.
std::vector<ReportNamePart> partsNamed(const QStringList& names)
{
    std::vector<ReportNamePart> parts;
    for (const QString& name : names)
        parts.push_back(*reportNamePartByName(name));
    return parts;
}

// The length limit counts encoded bytes, not QString units: a Cyrillic letter is one unit but two
// bytes.
qsizetype utf8Bytes(const QString& text)
{
    return text.toUtf8().size();
}

// Whether `kept` is `whole` cut between two characters as a reader sees them.
bool isCutBetweenCharacters(const QString& whole, const QString& kept)
{
    // The boundary test means nothing unless kept is a prefix of whole, so that is settled first.
    // An empty kept and an uncut one both pass, since the two ends of the text are boundaries.
    if (!whole.startsWith(kept))
        return false;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, whole);
    characters.setPosition(kept.size());
    return characters.isAtBoundary();
}

// Whether one more character of `whole` after `kept` would still have fitted in `room`.
bool couldHoldMore(const QString& whole, const QString& kept, qsizetype room)
{
    // Takes kept plus the next character and trims it the way a cut name is trimmed. For "a-.a"
    // with "a" kept, the next character gives "a-", which trims back to "a"; that is no gain, so
    // the answer is false. It looks a single character ahead.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, whole);
    characters.setPosition(kept.size());
    const qsizetype next = characters.toNextBoundary();
    // toNextBoundary gives -1 at the end of the text, when nothing was cut and there is nothing
    // more to hold.
    if (next < 0)
        return false;
    QString longer = whole.left(next);
    while (longer.endsWith(QLatin1Char('-')) || longer.endsWith(QLatin1Char('.')))
        longer.chop(1);
    return longer.size() > kept.size() && utf8Bytes(longer) <= room;
}

QString repeated(const QString& word, int length)
{
    // The extra repeat covers the remainder of the division: a word of 10 for a length of 126 is
    // repeated 13 times and cut from 130. Length counts UTF-16 units, and the word must not be
    // empty.
    return word.repeated(length / int(word.size()) + 1).left(length);
}

} // namespace

class TestReportNaming : public QObject {
    Q_OBJECT

private slots:
    void slugs_data();
    void slugs();
    void namesWithTheDefaultNaming();
    void dropsEmptyPartsAndFallsBackToReport();
    void pathCharactersNeverLeaveTheName_data();
    void pathCharactersNeverLeaveTheName();
    void togglingKeepsEnumerationOrder();
    void fromJson_data();
    void fromJson();
    void jsonRoundTrip();
    void baseNameOfARun();
    void longNamesFitTheFileSystem_data();
    void longNamesFitTheFileSystem();
};

void TestReportNaming::slugs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("slug");
    // Slash and colon vanish without a trace, whereas the blank between the words becomes a dash;
    // blanks at the edges are trimmed.
    QTest::newRow("blanks and separators")
        << QStringLiteral("  a/b: c  ") << QStringLiteral("ab-c");
    QTest::newRow("only dots") << QStringLiteral("...") << QString();
    QTest::newRow("white space runs") << QStringLiteral("a \t\n b") << QStringLiteral("a-b");
    // Blanks and dashes next to each other merge into a single dash, whatever their mix.
    QTest::newRow("dash runs") << QStringLiteral("a -- - b") << QStringLiteral("a-b");
    // Dashes and dots are trimmed at the edges alone; the dot inside "x.y" stays.
    QTest::newRow("edges of dashes and dots")
        << QStringLiteral("-.-x.y-.-") << QStringLiteral("x.y");
    QTest::newRow("every reserved character")
        << QStringLiteral("a\\/:*?\"<>|b") << QStringLiteral("ab");
    QTest::newRow("control characters")
        << QString(QStringLiteral("a") + QChar(0x01) + QChar(0x1f) + QStringLiteral("b"))
        << QStringLiteral("ab");
    QTest::newRow("text beyond Latin") << QStringLiteral("Стенд 1") << QStringLiteral("Стенд-1");
}

void TestReportNaming::slugs()
{
    QFETCH(QString, text);
    QFETCH(QString, slug);
    QCOMPARE(ReportNaming::slug(text), slug);
}

void TestReportNaming::namesWithTheDefaultNaming()
{
    const ReportNaming naming;
    QCOMPARE(naming.nameFor(march5, AnalyzeMode::sweep, QStringLiteral("Bench A")),
             QStringLiteral("Corvane_Bench-A_auto_sweep_2024-03-05_09-07-02"));
    // A manual run has no program part, and the empty test name disappears together with its
    // underscore, leaving no double separator.
    QCOMPARE(naming.nameFor(march5, AnalyzeMode::manual, QString()),
             QStringLiteral("Corvane_manual_2024-03-05_09-07-02"));
}

void TestReportNaming::dropsEmptyPartsAndFallsBackToReport()
{
    // With no parts chosen there is nothing to join, so the prefix and the test name passed in are
    // both ignored.
    const ReportNaming none(QStringLiteral("Corvane"), {});
    QCOMPARE(none.nameFor(march5, AnalyzeMode::kv, QStringLiteral("x")), QStringLiteral("report"));

    // A prefix of dots has an empty slug and is dropped like any empty part, while the remaining
    // parts still make a name.
    const ReportNaming dots = ReportNaming().withPrefix(QStringLiteral("..."));
    QCOMPARE(dots.nameFor(march5, AnalyzeMode::kv, QString()),
             QStringLiteral("auto_kv_2024-03-05_09-07-02"));

    const ReportNaming onlyName(QString(), partsNamed({QStringLiteral("testName")}));
    QCOMPARE(onlyName.nameFor(march5, AnalyzeMode::kv, QStringLiteral(" ")),
             QStringLiteral("report"));
}

void TestReportNaming::pathCharactersNeverLeaveTheName_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("parent folders") << QStringLiteral("../../x");
    QTest::newRow("separator and drive colon") << QStringLiteral("a/b: c");
    QTest::newRow("drive path") << QStringLiteral("C:\\x");
    // Nothing of this text survives the slug, so the prefix-only name in the test has to fall back
    // to "report".
    QTest::newRow("control characters")
        << QString(QChar(0)) + QStringLiteral("\n\r..") + QChar(0x1b);
    QTest::newRow("only dots") << QStringLiteral("..");
}

void TestReportNaming::pathCharactersNeverLeaveTheName()
{
    QFETCH(QString, text);
    // The same text is tried as a test name among the other parts, then as the prefix on its own.
    // In the second case no other part can hide an empty or dots-only result.
    const QString asName = ReportNaming().nameFor(march5, AnalyzeMode::manual, text);
    const QString asPrefix = ReportNaming(text, partsNamed({QStringLiteral("prefix")}))
                                 .nameFor(march5, AnalyzeMode::manual, text);
    for (const QString& name : {asName, asPrefix}) {
        QVERIFY2(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
                     !name.contains(QLatin1Char(':')),
                 qPrintable(name));
        QVERIFY2(name != QLatin1String("..") && name != QLatin1String(".") && !name.isEmpty(),
                 qPrintable(name));
        for (const QChar c : name)
            QVERIFY2(c.unicode() >= 0x20, qPrintable(name));
    }
}

void TestReportNaming::togglingKeepsEnumerationOrder()
{
    // Starts with the date alone and adds the prefix, which must land in front of it: parts follow
    // their own order, not the order of toggling.
    const ReportNaming naming(QStringLiteral("Rig"), partsNamed({QStringLiteral("date")}));
    const ReportNaming withPrefix = naming.toggled(ReportNamePart::prefix, true);
    QCOMPARE(withPrefix.parts(), partsNamed({QStringLiteral("prefix"), QStringLiteral("date")}));
    QCOMPARE(withPrefix.prefix(), QStringLiteral("Rig"));
    // toggled returns a new naming and leaves its source as it was, so withPrefix still has the
    // date for the comparison below.
    QVERIFY(!withPrefix.toggled(ReportNamePart::date, false).has(ReportNamePart::date));
    // Switching on a part that is already on changes nothing and adds no duplicate.
    QCOMPARE(withPrefix.toggled(ReportNamePart::prefix, true), withPrefix);
}

void TestReportNaming::fromJson_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QStringList>("parts");
    const QStringList all{QStringLiteral("prefix"), QStringLiteral("testName"),
                          QStringLiteral("mode"),   QStringLiteral("program"),
                          QStringLiteral("date"),   QStringLiteral("time")};
    // A parts value of the wrong type is treated as if it were missing, which selects all parts.
    QTest::newRow("parts as text") << R"({"prefix":"Rig","parts":"date"})"
                                   << "Rig" << all;
    QTest::newRow("parts out of order")
        << R"({"prefix":"Rig","parts":["date","prefix"]})"
        << "Rig" << QStringList{QStringLiteral("prefix"), QStringLiteral("date")};
    // An empty list is a valid choice and stays empty. It must not be confused with a missing one,
    // which gives all parts.
    QTest::newRow("empty list") << R"({"parts":[]})"
                                << "Corvane" << QStringList();
    // Bad entries are skipped one by one, so "time" survives between them; the numeric prefix
    // falls back to the default.
    QTest::newRow("unknown and wrongly typed names")
        << R"({"prefix":7,"parts":["time","colour",3]})"
        << "Corvane" << QStringList{QStringLiteral("time")};
    QTest::newRow("nothing") << "{}"
                             << "Corvane" << all;
}

void TestReportNaming::fromJson()
{
    QFETCH(QString, stored);
    QFETCH(QString, prefix);
    QFETCH(QStringList, parts);
    const ReportNaming naming = ReportNaming::fromJson(Json::parse(toStdString(stored)));
    QCOMPARE(naming.prefix(), prefix);
    QCOMPARE(naming.parts(), partsNamed(parts));
}

void TestReportNaming::jsonRoundTrip()
{
    // Compares the exact text, so the order of the keys and the spelling of the part names are
    // fixed as well. Renaming a part would break this test.
    QCOMPARE(
        QString::fromStdString(ReportNaming().toJson().dump()),
        QStringLiteral(
            R"({"prefix":"Corvane","parts":["prefix","testName","mode","program","date","time"]})"));
    // The quotes in the prefix must be escaped on writing and restored on reading for the two
    // namings to be equal.
    const ReportNaming custom =
        ReportNaming().withPrefix(QStringLiteral("Lab \"2\"")).toggled(ReportNamePart::mode, false);
    QCOMPARE(ReportNaming::fromJson(custom.toJson()), custom);
}

void TestReportNaming::baseNameOfARun()
{
    // The start goes in as microseconds, and the name must show the same date and time again. The
    // blanks around "hot" are trimmed as in any test name.
    const AnalysisRun run(AnalyzeMode::thermal, AnalysisRun::microsOf(march5), std::nullopt,
                          QStringLiteral("  hot  "), {}, std::nullopt);
    QCOMPARE(ReportNaming().baseName(run),
             QStringLiteral("Corvane_hot_auto_thermal_2024-03-05_09-07-02"));
}

void TestReportNaming::longNamesFitTheFileSystem_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("testName");
    // Taken from ReportNaming rather than written out, so the rows at the caps move along if the
    // caps change.
    const int nameCap = ReportNaming::maxTestNameLength;
    const int prefixCap = ReportNaming::maxPrefixLength;
    const QString latin = QStringLiteral("Propeller ");
    const QString cyrillic = QStringLiteral("Пропеллер ");
    QTest::newRow("Latin at the caps") << repeated(latin, prefixCap) << repeated(latin, nameCap);
    QTest::newRow("Cyrillic at the caps")
        << repeated(cyrillic, prefixCap) << repeated(cyrillic, nameCap);
    QTest::newRow("Latin test name of 300") << QStringLiteral("Corvane") << repeated(latin, 300);
    // 126 units of this text make 240 bytes, since the letters take two each and the blanks, later
    // dashes, one. Counting characters instead of bytes would underrate it.
    QTest::newRow("Cyrillic test name of 126")
        << QStringLiteral("Corvane") << repeated(cyrillic, 126);
    QTest::newRow("Latin prefix of 300") << repeated(latin, 300) << QStringLiteral("M7");
    QTest::newRow("Cyrillic prefix of 300") << repeated(cyrillic, 300) << QStringLiteral("M7");
    // These characters take three bytes each in UTF-8, so texts within the caps weigh three times
    // their length.
    QTest::newRow("Han at the caps") << repeated(QStringLiteral("螺旋桨"), prefixCap)
                                     << repeated(QStringLiteral("推力"), nameCap);
    // Each a pair of UTF-16 units and four bytes of UTF-8.
    QTest::newRow("emoji") << QStringLiteral("Corvane")
                           << QStringLiteral("\U0001F681").repeated(100);
    // A letter and its accent are one character to the reader, three bytes apart.
    QTest::newRow("combining accents")
        << QStringLiteral("Corvane") << QStringLiteral("e\u0301").repeated(120);
    // Two of every three cut points would leave a dash or a dot at the end, so the trimming after
    // a cut is put to work.
    QTest::newRow("dashes and dots at every cut")
        << QStringLiteral("Corvane") << QStringLiteral("a-.").repeated(150);
}

// Checks the shortening rules on any input: the ending stays whole, the test name gives way before
// the prefix, cuts fall between visible characters, and no more is dropped than needed.
void TestReportNaming::longNamesFitTheFileSystem()
{
    QFETCH(QString, prefix);
    QFETCH(QString, testName);
    const QString ending = QStringLiteral("_auto_sweep_2024-03-05_09-07-02");
    const QString prefixSlug = ReportNaming::slug(prefix);
    const QString nameSlug = ReportNaming::slug(testName);
    // The name as it would be with no limit. Joining the slugs directly like this relies on both
    // being non-empty, which holds in every row.
    const QString whole = prefixSlug + QLatin1Char('_') + nameSlug + ending;
    const QString name =
        ReportNaming().withPrefix(prefix).nameFor(march5, AnalyzeMode::sweep, testName);

    QVERIFY2(utf8Bytes(name) <= ReportNaming::maxNameBytes, qPrintable(name));
    // Half a surrogate pair does not survive the trip through UTF-8, so a cut inside an emoji
    // would show up here.
    QCOMPARE(QString::fromUtf8(name.toUtf8()), name);
    // The parts that tell runs apart are never cut.
    QVERIFY2(name.endsWith(ending), qPrintable(name));
    // A part cut right after a dash or dot must be trimmed again before the next underscore
    // follows.
    QVERIFY2(!name.contains(QStringLiteral("-_")) && !name.contains(QStringLiteral("._")),
             qPrintable(name));
    // A name that fits must not be touched at all, and the checks for cut names below do not apply
    // to it.
    if (utf8Bytes(whole) <= ReportNaming::maxNameBytes) {
        QCOMPARE(name, whole);
        return;
    }
    const QString head = name.chopped(ending.size());
    // The prefix slug followed by an underscore means that some of the test name is left.
    // Otherwise the head is the prefix alone, whole or cut.
    if (head.startsWith(prefixSlug + QLatin1Char('_'))) {
        // The test name gave way first, as little as it had to.
        const QString kept = head.mid(prefixSlug.size() + 1);
        QVERIFY2(isCutBetweenCharacters(nameSlug, kept), qPrintable(name));
        // The room is the limit less everything but the kept text. With the prefix "Corvane", its
        // underscore and the 31-byte ending, that is the limit minus 39, however much was kept.
        QVERIFY2(!couldHoldMore(nameSlug, kept,
                                ReportNaming::maxNameBytes - utf8Bytes(name) + utf8Bytes(kept)),
                 qPrintable(name));
    } else {
        // Only a prefix too long alone is cut, once the test name is gone.
        QVERIFY2(isCutBetweenCharacters(prefixSlug, head), qPrintable(name));
        // Here the head is all that precedes the ending, so its room is the limit minus 31 bytes.
        // An uncut prefix passes too, as no further character follows it.
        QVERIFY2(!couldHoldMore(prefixSlug, head,
                                ReportNaming::maxNameBytes - utf8Bytes(name) + utf8Bytes(head)),
                 qPrintable(name));
    }
}

QTEST_GUILESS_MAIN(TestReportNaming)
#include "test_report_naming.moc"
