/*
 * Guards the text catalogue from several sides. One test runs lupdate over the sources and
 * compares the result with the committed Russian file, which finds missing, stale or untranslated
 * entries. Others hold the plural rules, the translated plural forms and whole sentences to
 * expected texts, and the two are also checked against each other over a range of counts. The last
 * ones cover which locales are accepted and how an unsupported one is reported.
 */
#include "l10n/plural_rules.h"
#include "l10n/s.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace corvane;

// Needed for the PluralCategory columns, with the namespace spelled out as the macro stands
// outside it.
Q_DECLARE_METATYPE(corvane::PluralCategory)

namespace {

// One entry of a Linguist file, filled piece by piece while the XML is read.
struct Message {
    bool numerus = false;
    QStringList forms; // one for a plain text, one per numerus form otherwise
    bool finished = true;
};

// Source text and comment, joined, to each message of a Linguist file.
QMap<QString, Message> readTs(const QString& path)
{
    // A file that cannot be opened or parsed stops the program, since an empty or partial map
    // would make the comparison meaningless.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open %s", qPrintable(path));
    // QMap keeps its keys sorted, so two files can be compared by keys() even if their messages
    // stand in a different order.
    QMap<QString, Message> messages;
    QXmlStreamReader xml(&file);
    // These live outside the loop because the parts of one message arrive as separate XML tokens.
    QString source, comment;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("message")) {
                // Cleared for each message: one without a comment element would otherwise inherit
                // the comment of the message before it and get the wrong key.
                source.clear();
                comment.clear();
                message = Message{};
                // Read at the opening tag, because the translation element further down is handled
                // differently for plural messages.
                message.numerus =
                    xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("comment")) {
                comment = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                // Linguist marks unfinished, obsolete and vanished translations with a type
                // attribute; a finished one has none.
                const QStringView type = xml.attributes().value(QLatin1String("type"));
                message.finished = type.isEmpty();
                // A plural translation holds numerusform elements instead of text. readElementText
                // would raise an error on those children, so they are left to the branch below.
                if (!message.numerus)
                    message.forms << xml.readElementText();
            } else if (xml.name() == QLatin1String("numerusform")) {
                message.forms << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // Stored at the closing tag, when all parts are known. The key looks like "KV |
            // program, short"; without a comment it ends in the bare separator. Contexts are not
            // part of the key, so the same source and comment in two contexts share one entry and
            // the later one replaces the earlier.
            messages.insert(source + QLatin1String(" | ") + comment, message);
        }
    }
    // The loop also ends on malformed XML, as atEnd() is true after an error, so the two endings
    // are told apart here.
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

} // namespace

// QTest pairs a slot with the one of the same name ending in _data and runs it once per row; slots
// without such a partner run once.
class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void everyTextHasAFinishedRussianTranslation();
    void pluralCategories_data();
    void pluralCategories();
    void countedTextsFollowThePluralRules_data();
    void countedTextsFollowThePluralRules();
    void russianNumerusFormsAgreeWithThePluralRules();
    void countedTextsAroundTheCount_data();
    void countedTextsAroundTheCount();
    void tellingRows();
    void lookupByLocale_data();
    void lookupByLocale();
    void lookupOfUnsupportedLocaleNamesIt();
};

void TestCatalogue::everyTextHasAFinishedRussianTranslation()
{
    // lupdate over today's sources must find exactly what the committed file holds, and every
    // entry there must be translated: a text added to the code without its Russian, or an
    // entry left behind after its text went, fails here.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // lupdate writes to a new file in a temporary folder. The committed file stays untouched, and
    // no old entries can be carried over into the result.
    const QString fresh = dir.filePath(QStringLiteral("fresh.ts"));
    QProcess lupdate;
    lupdate.start(QStringLiteral(CORVANE_LUPDATE),
                  {QStringLiteral(CORVANE_SOURCE_DIR "/src"), QStringLiteral("-locations"),
                   QStringLiteral("none"), QStringLiteral("-target-language"),
                   QStringLiteral("ru_RU"), QStringLiteral("-silent"), QStringLiteral("-ts"),
                   fresh});
    // Waits up to two minutes, in milliseconds. It is also false if the program could not be
    // started.
    QVERIFY(lupdate.waitForFinished(120000));
    QCOMPARE(lupdate.exitCode(), 0);

    const QMap<QString, Message> inCode = readTs(fresh);
    const QMap<QString, Message> committed =
        readTs(QStringLiteral(CORVANE_SOURCE_DIR "/translations/corvane_ru.ts"));
    // Guards against a scan that found next to nothing, for instance with a wrong source path. Two
    // empty lists of keys would otherwise compare as equal.
    QVERIFY(inCode.size() > 100);
    // Works both ways: a key only in the code lacks its translation, and a key only in the
    // committed file is a leftover. Changing just the comment of a text also changes its key.
    QCOMPARE(committed.keys(), inCode.keys());

    // Identical on purpose: a unit symbol, a product name, a percentage, the link's
    // direction tags, a run's time against its estimate and the thrust coefficient's symbol
    // read the same in Russian.
    const QStringList sameInBothLanguages{QStringLiteral("KV | program, short"),
                                          QStringLiteral("%1 % | percentage"),
                                          QStringLiteral("Corvane | product name"),
                                          QStringLiteral("lbf | unit: pound-force"),
                                          QStringLiteral("RX | log level chip: frames received"),
                                          QStringLiteral("TX | log level chip: frames sent"),
                                          QStringLiteral("%1 / ~%2 | run bar: elapsed time / "
                                                         "about the expected length"),
                                          QStringLiteral("Ct | conditions: steps column, the "
                                                         "static thrust coefficient")};
    // An entry has to pass all the checks below, and the ones with a message name the key that
    // failed.
    for (auto entry = committed.cbegin(); entry != committed.cend(); ++entry) {
        const Message& message = entry.value();
        QVERIFY2(message.finished, qPrintable(entry.key()));
        QCOMPARE(message.numerus, inCode.value(entry.key()).numerus);
        // Russian has three numerus forms (one, few, many), while a plain text has a single one.
        QCOMPARE(message.forms.size(), message.numerus ? 3 : 1);
        for (const QString& form : message.forms) {
            // An entry can be marked finished and still hold blank text, so that is checked
            // separately.
            QVERIFY2(!form.trimmed().isEmpty(), qPrintable(entry.key()));
            // A form without %n would show the noun but lose the number.
            if (message.numerus)
                QVERIFY2(form.contains(QLatin1String("%n")), qPrintable(entry.key()));
        }
        // Takes the source back out of the key: "lbf | unit: pound-force" gives "lbf".
        const QString source = entry.key().section(QLatin1String(" | "), 0, 0);
        // A form equal to its source counts as untranslated. The exemption goes by the whole key,
        // so the same source under another comment is still checked.
        if (!sameInBothLanguages.contains(entry.key()))
            QVERIFY2(!message.forms.contains(source), qPrintable(entry.key()));
    }
}

void TestCatalogue::pluralCategories_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<PluralCategory>("english");
    QTest::addColumn<PluralCategory>("russian");
    // Short names that keep the table below readable.
    const auto one = PluralCategory::one, few = PluralCategory::few, many = PluralCategory::many,
               other = PluralCategory::other;
    QTest::newRow("0") << qint64(0) << other << many;
    QTest::newRow("1") << qint64(1) << one << one;
    QTest::newRow("2") << qint64(2) << other << few;
    QTest::newRow("4") << qint64(4) << other << few;
    QTest::newRow("5") << qint64(5) << other << many;
    // 11 to 14 take "many" in Russian although 1 to 4 alone take "one" or "few".
    QTest::newRow("11") << qint64(11) << other << many;
    QTest::newRow("12") << qint64(12) << other << many;
    QTest::newRow("14") << qint64(14) << other << many;
    // Past the teens the last digit decides again: 21 goes like 1, 22 like 2 and 25 like 5.
    // English has "one" for 1 alone.
    QTest::newRow("21") << qint64(21) << other << one;
    QTest::newRow("22") << qint64(22) << other << few;
    QTest::newRow("25") << qint64(25) << other << many;
    QTest::newRow("101") << qint64(101) << other << one;
    QTest::newRow("104") << qint64(104) << other << few;
    // The exception looks at the last two digits, so 111 follows 11, whereas 101 above follows 1.
    QTest::newRow("111") << qint64(111) << other << many;
    QTest::newRow("112") << qint64(112) << other << many;
    // The languages differ on negative counts: Russian treats -1 like 1, English does not.
    QTest::newRow("-1") << qint64(-1) << other << one;
}

void TestCatalogue::pluralCategories()
{
    QFETCH(qint64, count);
    QFETCH(PluralCategory, english);
    QFETCH(PluralCategory, russian);
    QCOMPARE(pluralCategory(Language::english, count), english);
    QCOMPARE(pluralCategory(Language::russian, count), russian);
}

void TestCatalogue::countedTextsFollowThePluralRules_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("russian");
    // Zero takes the plural in English and the "many" form in Russian.
    QTest::newRow("0") << qint64(0) << "0 reports"
                       << "0 отчётов";
    QTest::newRow("1") << qint64(1) << "1 report"
                       << "1 отчёт";
    QTest::newRow("2") << qint64(2) << "2 reports"
                       << "2 отчёта";
    QTest::newRow("5") << qint64(5) << "5 reports"
                       << "5 отчётов";
    QTest::newRow("11") << qint64(11) << "11 reports"
                        << "11 отчётов";
    QTest::newRow("21") << qint64(21) << "21 reports"
                        << "21 отчёт";
    QTest::newRow("22") << qint64(22) << "22 reports"
                        << "22 отчёта";
    QTest::newRow("25") << qint64(25) << "25 reports"
                        << "25 отчётов";
    // Ends in 1 but also in 11, so it reads "отчётов", unlike 21.
    QTest::newRow("111") << qint64(111) << "111 reports"
                         << "111 отчётов";
}

void TestCatalogue::countedTextsFollowThePluralRules()
{
    QFETCH(qint64, count);
    QFETCH(QString, english);
    QFETCH(QString, russian);
    // Goes through the generated texts and not just the rules, so a wrong form in the translation
    // shows up here too.
    QCOMPARE(S::english().reportsLogReports(count), english);
    QCOMPARE(S::russian().reportsLogReports(count), russian);
}

void TestCatalogue::russianNumerusFormsAgreeWithThePluralRules()
{
    // The translator picks numerus forms by its own rules; ours decide the expected form, so
    // a file whose forms are in the wrong order, or rules that drift apart, fail here.
    const S& ru = S::russian();
    // PluralCategory::other is left out, as Russian counts should not produce it. If one did,
    // value() would give an empty string and the comparison would fail for want of the noun.
    const QMap<PluralCategory, QString> forms{{PluralCategory::one, QStringLiteral(" точка")},
                                              {PluralCategory::few, QStringLiteral(" точки")},
                                              {PluralCategory::many, QStringLiteral(" точек")}};
    // The Russian rule depends on the last two digits, so it repeats every 100. Up to 250 the
    // range passes the teens three times: 11 to 14, 111 to 114 and 211 to 214.
    for (qint64 count = 0; count <= 250; ++count) {
        const QString expected =
            QString::number(count) + forms.value(pluralCategory(Language::russian, count));
        QCOMPARE(ru.planPointsCount(count), expected);
    }
}

void TestCatalogue::countedTextsAroundTheCount_data()
{
    // The text is already built when the row is added. That lets rows call different methods, and
    // the test itself just compares two strings.
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    const S& en = S::english();
    const S& ru = S::russian();
    QTest::newRow("en pick 1") << en.reportsPickMore(1) << "Pick 1 more report to compare.";
    QTest::newRow("en pick 2") << en.reportsPickMore(2) << "Pick 2 more reports to compare.";
    QTest::newRow("ru pick 1") << ru.reportsPickMore(1) << "Выберите ещё 1 отчёт для сравнения.";
    QTest::newRow("ru pick 2") << ru.reportsPickMore(2) << "Выберите ещё 2 отчёта для сравнения.";
    QTest::newRow("ru pick 5") << ru.reportsPickMore(5) << "Выберите ещё 5 отчётов для сравнения.";
    // 21 takes the singular noun, so a rule that merely asks whether the count is 1 would fail.
    QTest::newRow("ru pick 21") << ru.reportsPickMore(21) << "Выберите ещё 21 отчёт для сравнения.";
    QTest::newRow("en seconds 1") << en.gapSeconds(1) << "1 second";
    QTest::newRow("en seconds 0") << en.gapSeconds(0) << "0 seconds";
    QTest::newRow("ru minutes 3") << ru.gapMinutes(3) << "3 минуты";
    QTest::newRow("ru hours 12") << ru.gapHours(12) << "12 часов";
    QTest::newRow("ru days 22") << ru.gapDays(22) << "22 дня";
    QTest::newRow("ru tests 1") << ru.reportsLogTests(1) << "1 тест";
    // 14 ends in 4 but is a teen, so it takes "прогонов" and not the form for 3 or 4.
    QTest::newRow("ru runs 14") << ru.reportsTraceRuns(14) << "14 прогонов";
}

void TestCatalogue::countedTextsAroundTheCount()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void TestCatalogue::tellingRows()
{
    const S& en = S::english();
    const S& ru = S::russian();
    QCOMPARE(en.localeName(), QStringLiteral("en"));
    QCOMPARE(ru.localeName(), QStringLiteral("ru"));
    QCOMPARE(en.windowTitle(), QStringLiteral("Corvane Motor Test Bench"));
    QCOMPARE(ru.windowTitle(), QStringLiteral("Corvane — стенд испытания моторов"));
    QCOMPARE(ru.headerSubtitle(), QStringLiteral("Стенд испытания моторов"));
    QCOMPARE(ru.tabConnection(), QStringLiteral("Подключение"));
    // The short label is a word of its own and not a cut of "Подключение", so the two are checked
    // separately.
    QCOMPARE(ru.tabConnectionShort(), QStringLiteral("Стенд"));
    QCOMPARE(ru.tabProgram(), QStringLiteral("Выбор программы"));
    QCOMPARE(ru.tabAutomatic(), QStringLiteral("Работа по программе"));
    QCOMPARE(en.tabAutomaticShort(), QStringLiteral("Auto"));
    QCOMPARE(en.reportNoDevice(), QStringLiteral("No profile"));
    QCOMPARE(ru.reportNoDevice(), QStringLiteral("Без профиля"));
    QCOMPARE(en.reportMissingSamples(1), QStringLiteral("1 sample without a reading"));
    QCOMPARE(ru.reportMissingSamples(3), QStringLiteral("3 отсчёта без показания"));
    // The middle argument brings its own leading space. An empty one, as in the Russian call
    // below, therefore leaves no double space before the dot.
    QCOMPARE(en.reportsHistorySubtitle(2, QStringLiteral(" on X"), QStringLiteral("B")),
             QStringLiteral("2 runs on X · B"));
    QCOMPARE(ru.reportsHistorySubtitle(5, QStringLiteral(""), QStringLiteral("B")),
             QStringLiteral("5 прогонов · B"));
    // Two counts in one sentence, each with its own plural: "1 bench" next to "3 devices".
    QCOMPARE(en.connectionScanFound(1, 3),
             QStringLiteral("Listening — 1 bench of 3 devices on the air."));
    // After "из" the noun stands in the genitive, so 21 gives "устройства" where a plain count
    // would give "устройство". The forms for benches cannot be reused for the devices.
    QCOMPARE(ru.connectionScanFound(2, 21),
             QStringLiteral("Слушаем — 2 стенда из 21 устройства в эфире."));
    QCOMPARE(ru.connectionScanFound(1, 5),
             QStringLiteral("Слушаем — 1 стенд из 5 устройств в эфире."));
    QCOMPARE(en.connectionScanNoBenches(1),
             QStringLiteral("Listening — 1 device on the air, none of them advertising the "
                            "bench service."));
    QCOMPARE(ru.connectionScanNoBenches(2),
             QStringLiteral("Слушаем — в эфире 2 устройства, сервис стенда не вещает ни одно."));
    QCOMPARE(ru.benchSelfTestWarnings(5), QStringLiteral("5 предупреждений"));
}

void TestCatalogue::lookupByLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected"); // empty: unsupported
    QTest::newRow("English") << "en"
                             << "en";
    // The region plays no part: the language alone picks the texts, as the Russian rows show as
    // well.
    QTest::newRow("English in Britain") << "en_GB"
                                        << "en";
    QTest::newRow("Russian") << "ru"
                             << "ru";
    QTest::newRow("Russian in Russia") << "ru_RU"
                                       << "ru";
    QTest::newRow("Russian in Ukraine") << "ru_UA"
                                        << "ru";
    QTest::newRow("German") << "de"
                            << "";
    // Ukrainian is refused and does not fall back to Russian, even though Russian with the same
    // region is accepted.
    QTest::newRow("Ukrainian") << "uk_UA"
                               << "";
    // An old code for a language without texts has to be refused like any other.
    QTest::newRow("deprecated Hebrew code") << "iw"
                                            << "";
}

void TestCatalogue::lookupByLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    // The question and the lookup must agree: where isSupportedLocale says no, lookupS throws
    // instead of falling back to a default language.
    QCOMPARE(isSupportedLocale(QLocale(locale)), !expected.isEmpty());
    if (expected.isEmpty())
        QVERIFY_THROWS_EXCEPTION(UnsupportedLocaleException, lookupS(QLocale(locale)));
    else
        QCOMPARE(lookupS(QLocale(locale)).localeName(), expected);
}

void TestCatalogue::lookupOfUnsupportedLocaleNamesIt()
{
    // Old language codes come back as their present ones: "iw" as "he" and "in" as "id".
    QCOMPARE(canonicalLanguageCode(QLocale(QStringLiteral("iw"))), QStringLiteral("he"));
    QCOMPARE(canonicalLanguageCode(QLocale(QStringLiteral("in"))), QStringLiteral("id"));
    try {
        lookupS(QLocale(QStringLiteral("de_DE")));
        // Reached only if nothing was thrown. QFAIL records the failure and returns, so it does
        // not end up in the handler below.
        QFAIL("German loaded");
    } catch (const UnsupportedLocaleException& error) {
        // The message names the locale with its region, "de_DE", and not just the language that
        // was refused.
        QCOMPARE(error.message(),
                 QStringLiteral("S.delegate failed to load unsupported locale \"de_DE\""));
    }
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
