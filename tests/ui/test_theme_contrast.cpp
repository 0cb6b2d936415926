/*
 * Checks the theme's colours by contrast ratio. The first two tests pin ThemeContrast itself to
 * known ratios and to a translucent ground; the next two lean on it to hold the pairs from
 * textPairs() to minimumRatio, with a pair's name serving as its row name. The last test measures
 * the run colours against the grounds they are drawn on and then against one another by hue, once
 * for the window's set and once for the paper's.
 */
#include "ui/theme/run_colours.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_contrast.h"

#include <set>

#include <QTest>

using namespace corvane;

Q_DECLARE_METATYPE(ColourPair)

class TestThemeContrast : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls the slot ending in _data first and then runs its namesake once for each row
    // added, so the two names must stay in step.
    void ratioOfKnownColours_data();
    void ratioOfKnownColours();
    void aTranslucentGroundIsLaidOverItsBase();
    void everyPairHasItsOwnName();
    void everyTextReadsOnItsGround_data();
    void everyTextReadsOnItsGround();
    void runColoursStandOutAndApart_data();
    void runColoursStandOutAndApart();
};

void TestThemeContrast::ratioOfKnownColours_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance: white is 1 and black
    // 0, so 1.05 / 0.05 = 21, the largest possible.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black, either way round")
        << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("a colour on itself")
        << QColor(0x4A, 0x9E, 0xFF) << QColor(0x4A, 0x9E, 0xFF) << 1.0;
    // The usual reference points around the 4.5:1 line.
    QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("#777777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    // The channels weigh differently: red has luminance 0.2126, giving 0.2626 / 0.05 = 5.25, while
    // blue has 0.0722, giving 1.05 / 0.1222 = 8.59.
    QTest::newRow("pure red on black") << QColor(Qt::red) << QColor(Qt::black) << 5.25;
    QTest::newRow("pure blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
}

void TestThemeContrast::ratioOfKnownColours()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // The expected values are rounded to two decimals, which accounts for up to 0.005; a tolerance
    // of 0.01 still tells 4.54 from 4.48.
    QVERIFY2(qAbs(ThemeContrast::ratio(a, b) - ratio) < 0.01,
             qPrintable(QString::number(ThemeContrast::ratio(a, b), 'f', 3)));
}

void TestThemeContrast::aTranslucentGroundIsLaidOverItsBase()
{
    // White at 50 % over black reads as mid grey, not as white.
    const ColourPair pair{QStringLiteral("probe"), QColor(Qt::white),
                          ThemeColors::withAlpha(Qt::white, 0.5), QColor(Qt::black)};
    const QColor ground = ThemeContrast::composedGround(pair);
    QVERIFY(qAbs(ground.redF() - 0.5) < 0.01);
    QVERIFY(qAbs(ThemeContrast::ratio(pair) - ThemeContrast::ratio(Qt::white, ground)) < 1e-9);
    // Mid grey has a luminance of about 0.21, so the ratio is near 1.05 / 0.26 = 4; against the
    // bare black base it would be 21.
    QVERIFY(ThemeContrast::ratio(pair) < 5);
    // A translucent text is laid over the ground as well: at 0 % it is not there at all.
    const ColourPair ghost{QStringLiteral("ghost"), ThemeColors::withAlpha(Qt::white, 0.0),
                           QColor(Qt::black), QColor(Qt::black)};
    QCOMPARE(ThemeContrast::ratio(ghost), 1.0);
}

void TestThemeContrast::everyPairHasItsOwnName()
{
    std::set<QString> names;
    for (const ColourPair& pair : ThemeContrast::textPairs()) {
        QVERIFY2(pair.base.alpha() == 255, qPrintable(pair.name));
        // insert() reports false for a name already in the set; a repeated name would give two
        // rows that a failure message can't tell apart.
        QVERIFY2(names.insert(pair.name).second, qPrintable(pair.name));
    }
}

void TestThemeContrast::everyTextReadsOnItsGround_data()
{
    QTest::addColumn<ColourPair>("pair");
    for (const ColourPair& pair : ThemeContrast::textPairs())
        QTest::newRow(qPrintable(pair.name)) << pair;
}

void TestThemeContrast::everyTextReadsOnItsGround()
{
    QFETCH(ColourPair, pair);
    const double ratio = ThemeContrast::ratio(pair);
    QVERIFY2(ratio >= ThemeContrast::minimumRatio,
             qPrintable(QStringLiteral("%1: %2 on %3 is %4:1")
                            .arg(pair.name, pair.text.name(QColor::HexArgb),
                                 ThemeContrast::composedGround(pair).name())
                            .arg(ratio, 0, 'f', 2)));
}

void TestThemeContrast::runColoursStandOutAndApart_data()
{
    QTest::addColumn<bool>("onPaper");
    QTest::addColumn<QList<QColor>>("grounds");
    QTest::newRow("the window") << false
                                << QList<QColor>{ThemeColors::page(), ThemeColors::surface(),
                                                 ThemeColors::field()};
    QTest::newRow("the PDF's white page") << true << QList<QColor>{QColor(Qt::white)};
}

void TestThemeContrast::runColoursStandOutAndApart()
{
    QFETCH(bool, onPaper);
    QFETCH(QList<QColor>, grounds);
    QList<QColor> colours;
    for (int i = 0; i < RunColours::count; ++i)
        colours << (onPaper ? RunColours::onPaper(i) : RunColours::of(i));
    // A line or a stripe needs 3:1 against what it is drawn on.
    for (const QColor& colour : colours) {
        for (const QColor& ground : grounds)
            QVERIFY2(ThemeContrast::ratio(colour, ground) >= 3.0,
                     qPrintable(colour.name() + QStringLiteral(" on ") + ground.name()));
    }
    // Six lines on one chart are told apart by their hue; the baseline's grey has none.
    QCOMPARE(colours.front().hslSaturationF() < 0.2, true);
    // Starts at 1 because index 0 is the grey baseline: Qt gives -1 as the hue of a colour without
    // one, which would make the distance meaningless.
    for (int i = 1; i < colours.size(); ++i) {
        for (int j = i + 1; j < colours.size(); ++j) {
            const int apart = qAbs(colours[i].hslHue() - colours[j].hslHue());
            // Hue is a circle, so the shorter way round counts: 350 and 10 are 340 apart by
            // subtraction but 20 in fact, which fails the limit of 25.
            QVERIFY2(qMin(apart, 360 - apart) >= 25,
                     qPrintable(colours[i].name() + QStringLiteral(" and ") + colours[j].name()));
        }
    }
    // The window's and the paper's colours of a run are the same hue.
    if (onPaper) {
        // Both sets are read here whatever the row, so comparing them in the paper row alone is
        // enough.
        for (int i = 1; i < RunColours::count; ++i) {
            const int apart = qAbs(RunColours::of(i).hslHue() - RunColours::onPaper(i).hslHue());
            QVERIFY2(qMin(apart, 360 - apart) <= 15, qPrintable(QString::number(i)));
        }
    }
}

QTEST_MAIN(TestThemeContrast)
#include "test_theme_contrast.moc"
