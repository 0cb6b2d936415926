/*
 * Checks that text keeps to the theme's smallest size, both in the fonts handed out directly and
 * in those that tab and dock captions shrink to. The theme is applied once before any test, then a
 * table of fonts goes through one size check. The remaining tests look at the shrinking itself:
 * where it stops, and that a caption still too wide is cut.
 */
#include "ui/charts/screen_chart_look.h"
#include "ui/controls/dock_button_label.h"
#include "ui/screens/logs/log_line_delegate.h"
#include "ui/shell/tab_button.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/theme_style.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QScreen>
#include <QTest>

using namespace corvane;

namespace {

// Stands for a caption that can't fit: the tests below offer it widths of 20, 30 and 120 and count
// on the shrinking to reach its end.
const QString longCaption =
    QStringLiteral("Отключить проброс регулятора и вернуться к стенду немедленно");

} // namespace

class TestThemeFonts : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this slot by its name once, before the other tests and their _data slots, so
    // the fonts in the table are made with the theme in place.
    void initTestCase();
    void noTextBelowTheSmallestSize_data();
    void noTextBelowTheSmallestSize();
    void aShrunkCaptionIsCutRatherThanShrunkFurther();
    void tabLabelsShrinkOnlyToTheSmallestSize();
};

void TestThemeFonts::initTestCase()
{
    ThemeStyle::apply(*qApp);
}

void TestThemeFonts::noTextBelowTheSmallestSize_data()
{
    // Every size the theme hands out or a shared control shrinks to, at 100 %.
    QTest::addColumn<QFont>("font");
    QTest::newRow("body text") << ThemeFonts::text(ThemeStyle::bodyTextSize);
    QTest::newRow("the smallest text") << ThemeFonts::text(ThemeFonts::smallestTextSize);
    QTest::newRow("a smaller size asked for") << ThemeFonts::text(8.5, QFont::Bold);
    QTest::newRow("fixed-pitch text asked small") << ThemeFonts::mono(9);
    QTest::newRow("session log lines") << ThemeFonts::mono(LogLineDelegate::fontSize);
    QTest::newRow("chart tick labels") << screenChartLook().labelFont;
    QTest::newRow("chart axis titles") << screenChartLook().titleFont;
    QTest::newRow("the smallest tab label")
        << ThemeFonts::text(TabButton::smallestLabelSize, QFont::Medium);
    QTest::newRow("a tab label that does not fit")
        << ThemeFonts::text(TabButton::fittingLabelSize(longCaption, 20), QFont::Medium);
    QTest::newRow("a dock caption shrunk as far as it goes")
        << DockButtonLabel::fit(ThemeFonts::text(13, QFont::DemiBold), longCaption, 30).font;
    QTest::newRow("a small caption shrunk as far as it goes")
        << DockButtonLabel::fit(ThemeFonts::text(12), longCaption, 30).font;
}

void TestThemeFonts::noTextBelowTheSmallestSize()
{
    QFETCH(QFont, font);
    // At 100 % a logical pixel is a pixel: the point size over the screen's logical resolution.
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    // A QFont holds either a pixel or a point size, and pixelSize() is -1 when it was set in
    // points. Points are 1/72 inch, so 9 pt at 96 dpi is 12 px.
    const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * dpi / 72.0;
    QVERIFY2(pixels >= ThemeFonts::smallestTextSize - 0.01, qPrintable(QString::number(pixels)));
    // QFontInfo describes the font actually matched, which may differ from the one requested. It
    // reports whole pixels, hence the limit cut to an int.
    QVERIFY(QFontInfo(font).pixelSize() >= int(ThemeFonts::smallestTextSize));
}

void TestThemeFonts::aShrunkCaptionIsCutRatherThanShrunkFurther()
{
    const QFont font = ThemeFonts::text(13, QFont::DemiBold);
    const DockButtonLabel::Fitted fitted = DockButtonLabel::fit(font, longCaption, 120);
    QVERIFY(fitted.text.endsWith(QChar(0x2026)));
    // Measured with the returned font, not the one passed in, since the text was cut to suit that
    // size.
    QVERIFY(QFontMetricsF(fitted.font).horizontalAdvance(fitted.text) <= 120);
    // A caption that fits keeps its size.
    const DockButtonLabel::Fitted whole = DockButtonLabel::fit(font, QStringLiteral("Arm"), 120);
    QCOMPARE(whole.text, QStringLiteral("Arm"));
    QCOMPARE(whole.font.pointSizeF(), font.pointSizeF());
}

void TestThemeFonts::tabLabelsShrinkOnlyToTheSmallestSize()
{
    QCOMPARE(TabButton::fittingLabelSize(QStringLiteral("Logs"), 200), TabButton::largestLabelSize);
    // With no room to fit, the result must be exactly the lower bound, just as a short label with
    // room to spare gets exactly the upper one.
    QCOMPARE(TabButton::fittingLabelSize(longCaption, 20), TabButton::smallestLabelSize);
    QVERIFY(TabButton::smallestLabelSize >= ThemeFonts::smallestTextSize);
}

QTEST_MAIN(TestThemeFonts)
#include "test_theme_fonts.moc"
