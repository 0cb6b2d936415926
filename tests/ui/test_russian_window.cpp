#include "domain/profile_insight.h"
#include "domain/run_samples.h"
#include "l10n/figure_texts.h"
#include "l10n/program_texts.h"
#include "l10n/run_control_texts.h"
#include "ui/run/metric_preview_tile.h"
#include "ui/run/throttle_bar.h"
#include "ui/run/throttle_control.h"
#include "ui/screens/profiles/insight_card.h"
#include "ui/screens/program/procedure_option.h"
#include "ui/shell/qt_own_translation.h"
#include "ui/shell/shell_facts.h"
#include "ui/shell/tab_bar.h"
#include "ui/shell/tab_button.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/theme_style.h"
#include "window_rig.h"

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace corvane::testing;

Q_DECLARE_METATYPE(corvane::MetricSeries)
Q_DECLARE_METATYPE(corvane::AnalyzeMode)

namespace {

// What the Russian window must not show: a Latin letter outside "°C" and a pack's cell count
// ("6S"), which every language writes alike.
bool hasLatin(const QString& text)
{
    static const QRegularExpression cells(QStringLiteral("\\b\\d+S\\b"));
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    return QString(text).remove(QStringLiteral("°C")).remove(cells).contains(latin);
}

// A text of the product's own catalogue, looked up the way Qt's widgets look up theirs: through
// the translators installed in the application.
QString installedTranslation(const char* source)
{
    return QCoreApplication::translate("S", source);
}

} // namespace

class TestRussianWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ThemeStyle::apply(*qApp); }
    void throttleBarWritesThePoint();
    void liveTilesWriteRussianUnits_data();
    void liveTilesWriteRussianUnits();
    void insightCardWritesRussianUnits();
    void qtsOwnTextsFollowTheLanguage();
    void qtsOwnTextsStayEnglishWithoutTheirCatalogue();
    void settingsLabelIsWholeAt400();
    void programSummariesAreWhole_data();
    void programSummariesAreWhole();
};

void TestRussianWindow::throttleBarWritesThePoint()
{
    WindowRig rig;
    rig.language.set(S::russian());
    ThrottleControl control(rig.context, [](double) {});
    control.resize(600, 80);
    control.setInputs(ThrottleInputs{true, 5.0, 12.5, 48, std::nullopt});
    QCOMPARE(control.bar().valueText(), QStringLiteral("12.5 %"));
    // The caption of a value on its way to the bench, too.
    QVERIFY2(throttleHolding(S::russian(), 12.5).contains(QStringLiteral("12.5 %")),
             qPrintable(throttleHolding(S::russian(), 12.5)));
}

void TestRussianWindow::liveTilesWriteRussianUnits_data()
{
    QTest::addColumn<MetricSeries>("series");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("readout");
    QTest::newRow("thrust") << MetricSeries::thrust << 1624.8 << "ТЯГА  1625 г";
    QTest::newRow("power") << MetricSeries::power << 764.2 << "МОЩНОСТЬ  764.2 Вт";
    QTest::newRow("voltage") << MetricSeries::voltage << 24.5 << "НАПРЯЖЕНИЕ  24.50 В";
    QTest::newRow("speed") << MetricSeries::rpm << 21480.0 << "ОБОРОТЫ  21480 об/мин";
}

void TestRussianWindow::liveTilesWriteRussianUnits()
{
    QFETCH(MetricSeries, series);
    QFETCH(double, value);
    QFETCH(QString, readout);
    MetricPreviewTile tile(series);
    tile.setCatalogue(S::russian(), DisplayUnits{});
    tile.setValues({value});
    QCOMPARE(tile.readout(), readout);
}

void TestRussianWindow::insightCardWritesRussianUnits()
{
    MotorProfile profile;
    profile.kv = QStringLiteral("2300");
    profile.cells = 6;
    profile.maxRpm = 50000;
    profile.diameter = 5;
    profile.pitch = 4.5;
    profile.blades = 3;
    const ProfileInsight insight = ProfileInsight::of(profile);
    InsightCard card;
    card.set(S::russian(), insight);
    const QStringList texts = card.factTexts();
    QCOMPARE(texts.size(), qsizetype(insight.facts.size()));
    // Each row reads "label · value · note"; the value carries the unit.
    for (const QString& text : texts)
        QVERIFY2(!hasLatin(text.section(QStringLiteral(" · "), 1, 1)), qPrintable(text));
    QVERIFY2(texts.join(QLatin1Char('\n')).contains(QStringLiteral("57960 об/мин")),
             qPrintable(texts.join(QLatin1Char('\n'))));
}

void TestRussianWindow::qtsOwnTextsFollowTheLanguage()
{
    // Any catalogue stands in for Qt's own: the product's Russian one, under Qt's name.
    QTemporaryDir folder;
    S::russian();
    QVERIFY(QFile::copy(QStringLiteral(":/i18n/corvane_ru.qm"), folder.filePath("qtbase_ru.qm")));

    WindowLanguage language(S::english());
    QtOwnTranslation translation(language, folder.path());
    QVERIFY(!translation.installed());
    QCOMPARE(installedTranslation("Motor disarmed."), QStringLiteral("Motor disarmed."));

    language.set(S::russian());
    QVERIFY(translation.installed());
    QCOMPARE(installedTranslation("Motor disarmed."), QStringLiteral("Взвод снят."));

    language.set(S::english());
    QVERIFY(!translation.installed());
    QCOMPARE(installedTranslation("Motor disarmed."), QStringLiteral("Motor disarmed."));

    // Installed again on the next switch, and gone with the window.
    language.set(S::russian());
    QVERIFY(translation.installed());
}

void TestRussianWindow::qtsOwnTextsStayEnglishWithoutTheirCatalogue()
{
    QTemporaryDir empty;
    WindowLanguage language(S::russian());
    QtOwnTranslation translation(language, empty.path());
    QVERIFY(!translation.installed());
    QCOMPARE(installedTranslation("Motor disarmed."), QStringLiteral("Motor disarmed."));
}

void TestRussianWindow::settingsLabelIsWholeAt400()
{
    WindowRig rig;
    rig.language.set(S::russian());
    ShellFacts facts(rig.app.state());
    TabBar bar(rig.context, facts, TabButton::Shape::bottom);
    // The narrowest window: the bar takes its whole width.
    QVERIFY(bar.minimumSizeHint().width() <= 400);
    bar.resize(400, TabBar::thickness);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QCOMPARE(bar.width(), 400);
    const TabButton* settings = bar.button(AppTab::settings);
    QCOMPARE(settings->shortLabel(), QStringLiteral("Настройки"));
    // Every label of the bar fits its own cell at the size the bar chose, weight included.
    for (const AppTab tab : allAppTabs) {
        const TabButton* button = bar.button(tab);
        const QFontMetricsF metrics(ThemeFonts::text(button->labelPixelSize(), QFont::Medium));
        QVERIFY2(metrics.horizontalAdvance(button->shortLabel()) <= button->labelWidth(),
                 qPrintable(button->shortLabel() + QStringLiteral(" in ") +
                            QString::number(button->labelWidth())));
    }
}

void TestRussianWindow::programSummariesAreWhole_data()
{
    QTest::addColumn<AnalyzeMode>("mode");
    QTest::addColumn<int>("width");
    for (const AnalyzeMode mode : allAnalyzeModes) {
        // A quarter of the widest picker, and a half of a narrow one.
        for (const int width : {280, 200})
            QTest::newRow(
                qPrintable(analyzeModeName(mode) + QLatin1Char(' ') + QString::number(width)))
                << mode << width;
    }
}

void TestRussianWindow::programSummariesAreWhole()
{
    QFETCH(AnalyzeMode, mode);
    QFETCH(int, width);
    ProcedureOption option(mode);
    option.setTexts(procedureTitle(S::russian(), mode), procedureSummary(S::russian(), mode));
    const int lines = option.summaryLines(width);
    QVERIFY(lines >= 1);
    // The height the option asks for holds every line of its summary below the title.
    const double spacing = QFontMetricsF(ThemeFonts::text(12)).lineSpacing();
    QVERIFY2(option.heightForWidth(width) >=
                 ProcedureOption::fullHeight + (std::max(lines, 2) - 2) * spacing - 0.5,
             qPrintable(QString::number(lines)));
    QVERIFY(option.hasHeightForWidth());
    option.setCompact(true);
    QCOMPARE(option.heightForWidth(width), ProcedureOption::compactHeight);
}

QTEST_MAIN(TestRussianWindow)
#include "test_russian_window.moc"
