/*
 * Checks the shared controls, icons and theme by what they draw and measure: widgets are grabbed
 * into images and their pixels read, or resized and their geometry and text compared. The fonts
 * are loaded once before any test, because glyph shapes and text widths depend on them. Tests with
 * a data table probe both sides of a threshold, so moving a breakpoint or a signal level means
 * changing the rows beside it.
 */
#include "l10n/s.h"
#include "ui/controls/completed_mark.h"
#include "ui/controls/dock_button_label.h"
#include "ui/controls/dock_line.h"
#include "ui/controls/dock_row.h"
#include "ui/controls/signal_bars.h"
#include "ui/shell/app_tab.h"
#include "ui/shell/breakpoints.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/theme_style.h"
#include "ui/theme/tone_icon.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

using namespace corvane;

namespace {

// The box around every pixel the glyph inked, in device pixels.
QRect inkBox(const QImage& image)
{
    // The box starts empty, and uniting an empty rectangle with a pixel gives that pixel, so no
    // starting corner is needed. An image with no ink returns the empty box.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Any alpha above zero counts, so the soft edges of the glyph belong to its box.
            if (qAlpha(image.pixel(x, y)) > 0)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The colours of the fully opaque pixels: the glyph's own colour, edges left aside.
QSet<QRgb> solidColours(const QImage& image)
{
    // An image without one opaque pixel gives an empty set, so comparing with a one-colour set
    // also proves that something was drawn.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 255)
                colours.insert(image.pixel(x, y));
        }
    }
    return colours;
}

} // namespace

class TestSharedControls : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots and skips them all if it fails, so no later test
    // measures a substitute font.
    void initTestCase() { QVERIFY(ThemeFonts::load()); }

    void layoutSizeChangesAtTheBreakpoints_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<LayoutSize>("size");
        // The breakpoints belong to the larger size: 719 is compact and 720 medium, 1119 is medium
        // and 1120 expanded.
        QTest::newRow("400") << 400 << LayoutSize::compact;
        QTest::newRow("719") << 719 << LayoutSize::compact;
        QTest::newRow("720") << 720 << LayoutSize::medium;
        QTest::newRow("1119") << 1119 << LayoutSize::medium;
        QTest::newRow("1120") << 1120 << LayoutSize::expanded;
        QTest::newRow("2560") << 2560 << LayoutSize::expanded;
    }

    void layoutSizeChangesAtTheBreakpoints()
    {
        QFETCH(int, width);
        QFETCH(LayoutSize, size);
        QCOMPARE(Breakpoints::of(width), size);

        // A widget deep in a window goes by the window's width, not its own.
        QWidget window;
        window.resize(width, 500);
        QWidget child(&window);
        // At 100 pixels the child would be compact by its own width, so the rows from 720 up tell
        // the two widths apart.
        child.resize(100, 100);
        QCOMPARE(Breakpoints::of(child), size);
    }

    void signalBarsByStrength_data()
    {
        QTest::addColumn<std::optional<int>>("dbm");
        QTest::addColumn<int>("lit");
        QTest::addColumn<QColor>("colour");
        // An unknown level lights no bar, the same as one below -80. Each limit belongs to the
        // stronger step: -50 has four bars, -51 three. The colour changes at fewer places, with
        // three and four bars sharing the success colour.
        QTest::newRow("unknown") << std::optional<int>() << 0 << ThemeColors::danger();
        QTest::newRow("-40") << std::optional<int>(-40) << 4 << ThemeColors::success();
        QTest::newRow("-50") << std::optional<int>(-50) << 4 << ThemeColors::success();
        QTest::newRow("-51") << std::optional<int>(-51) << 3 << ThemeColors::success();
        QTest::newRow("-60") << std::optional<int>(-60) << 3 << ThemeColors::success();
        QTest::newRow("-61") << std::optional<int>(-61) << 2 << ThemeColors::warning();
        QTest::newRow("-70") << std::optional<int>(-70) << 2 << ThemeColors::warning();
        QTest::newRow("-71") << std::optional<int>(-71) << 1 << ThemeColors::danger();
        QTest::newRow("-80") << std::optional<int>(-80) << 1 << ThemeColors::danger();
        QTest::newRow("-81") << std::optional<int>(-81) << 0 << ThemeColors::danger();
        QTest::newRow("-85") << std::optional<int>(-85) << 0 << ThemeColors::danger();
    }

    void signalBarsByStrength()
    {
        QFETCH(std::optional<int>, dbm);
        QFETCH(int, lit);
        QFETCH(QColor, colour);
        QCOMPARE(SignalBars::litBars(dbm), lit);
        // With no bar lit the colour is never drawn, so the table's colour for those rows is not
        // compared.
        if (lit > 0)
            QCOMPARE(SignalBars::litColour(dbm), colour);

        // The drawing agrees: the lit bars' feet in the colour, the rest in the border colour.
        SignalBars bars(dbm);
        const QImage image = bars.grab().toImage();
        QCOMPARE(image.size(), QSize(18, 15));
        for (int i = 0; i < SignalBars::barCount; ++i) {
            // Bars repeat every 5 pixels and the sample sits one pixel into each, so bar 2 is read
            // at x = 11. The row two from the bottom, y = 13 of 15, is low enough to hit the
            // shortest bar as well.
            const QColor foot = image.pixelColor(i * 5 + 1, image.height() - 2);
            QCOMPARE(foot.rgb(), (i < lit ? colour : ThemeColors::border()).rgb());
        }
    }

    void theIconProviderDrawsAGlyphCentredInTheColour()
    {
        const QColor colour = ThemeColors::accentText();
        const QImage image = IconProvider::pixmap(IconGlyph::checkCircle, 48, colour).toImage();
        QCOMPARE(image.size(), QSize(48, 48));
        const QRect box = inkBox(image);
        // A check in a circle fills most of its square, centred within a pixel or two.
        QVERIFY2(box.width() > 30 && box.height() > 30, qPrintable(QString::number(box.width())));
        QVERIFY(qAbs(box.center().x() - 24) <= 2);
        QVERIFY(qAbs(box.center().y() - 24) <= 2);
        // The corner lies outside the circle and must stay transparent, so the icon can sit on any
        // background.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(solidColours(image), QSet<QRgb>{colour.rgb()});
    }

    void theIconProviderScalesWithSizeAndDeviceRatio()
    {
        const QPixmap small = IconProvider::pixmap(IconGlyph::settings, 24, Qt::white);
        // A ratio of 2 doubles the device pixels to 48 while the pixmap still takes up 24 by 24 in
        // a layout.
        const QPixmap sharp = IconProvider::pixmap(IconGlyph::settings, 24, Qt::white, 2.0);
        QCOMPARE(sharp.size(), QSize(48, 48));
        QCOMPARE(sharp.deviceIndependentSize(), QSizeF(24, 24));
        const QRect smallBox = inkBox(small.toImage());
        const QRect sharpBox = inkBox(sharp.toImage());
        // The ink has to grow with the pixmap. Two pixels are allowed for edges that round
        // differently: ink 20 wide at ratio 1 may be 38 to 42 wide here.
        QVERIFY(qAbs(sharpBox.width() - 2 * smallBox.width()) <= 2);

        // Two different glyphs differ; an icon drawn through QIcon matches the pixmap.
        QVERIFY(IconProvider::pixmap(IconGlyph::close, 24, Qt::white).toImage() != small.toImage());
        const QIcon icon = IconProvider::icon(IconGlyph::settings, Qt::white);
        // Images in different formats compare as unequal even when they look the same, so both are
        // brought to one format first.
        QCOMPARE(icon.pixmap(QSize(24, 24)).toImage().convertToFormat(QImage::Format_ARGB32),
                 small.toImage().convertToFormat(QImage::Format_ARGB32));
        // The disabled state has a colour of its own from the theme, in place of both the white
        // asked for and the grey Qt would derive by itself.
        const QSet<QRgb> disabled =
            solidColours(icon.pixmap(QSize(24, 24), QIcon::Disabled).toImage());
        QCOMPARE(disabled, QSet<QRgb>{ThemeColors::textDimmed().rgb()});
    }

    void everyIconOfTheWindowIsInTheFont()
    {
        // A raw font answers for its own file alone. A QFont could borrow a missing character from
        // another font and hide the gap.
        const QRawFont font = QRawFont::fromFont(ThemeFonts::icon(24));
        QVERIFY(font.isValid());
        QList<IconGlyph> glyphs;
        // The tab icons come from the functions the tabs use, so a tab added to allAppTabs is
        // covered at once. The tones and the loose glyphs below are listed by hand and need an
        // entry for each new one.
        for (const AppTab tab : allAppTabs)
            glyphs << tabIcon(tab) << tabSelectedIcon(tab);
        for (const NoteTone tone :
             {NoteTone::info, NoteTone::success, NoteTone::warning, NoteTone::danger})
            glyphs << toneIcon(tone);
        glyphs << IconGlyph::close << IconGlyph::check << IconGlyph::inbox
               << IconGlyph::powerSettingsNew;
        for (const IconGlyph glyph : glyphs) {
            // On failure the message is the glyph's code in hexadecimal, which is how to look it
            // up in the font.
            QVERIFY2(font.supportsCharacter(glyphChar(glyph)),
                     qPrintable(QString::number(int(glyph), 16)));
        }
        // With equal icons, a tab's icon would not show whether it is selected.
        for (const AppTab tab : allAppTabs)
            QVERIFY(tabIcon(tab) != tabSelectedIcon(tab));
    }

    void tabsHaveTheirNamesInBothLanguages_data()
    {
        QTest::addColumn<AppTab>("tab");
        QTest::addColumn<QString>("russianLabel");
        QTest::addColumn<QString>("russianShort");
        QTest::addColumn<QString>("englishShort");
        QTest::newRow("device") << AppTab::device << QStringLiteral("Подключение")
                                << QStringLiteral("Стенд") << QStringLiteral("Bench");
        QTest::newRow("program") << AppTab::program << QStringLiteral("Выбор программы")
                                 << QStringLiteral("Тест") << QStringLiteral("Test");
        QTest::newRow("automatic") << AppTab::automatic << QStringLiteral("Работа по программе")
                                   << QStringLiteral("Авто") << QStringLiteral("Auto");
        QTest::newRow("logs") << AppTab::logs << QStringLiteral("Журнал")
                              << QStringLiteral("Журнал") << QStringLiteral("Logs");
    }

    void tabsHaveTheirNamesInBothLanguages()
    {
        QFETCH(AppTab, tab);
        QFETCH(QString, russianLabel);
        QFETCH(QString, russianShort);
        QFETCH(QString, englishShort);
        QCOMPARE(tabLabel(S::russian(), tab), russianLabel);
        QCOMPARE(tabShortLabel(S::russian(), tab), russianShort);
        QCOMPARE(tabShortLabel(S::english(), tab), englishShort);
        // tabIndex has to be the tab's place in allAppTabs; reordering the array without the index
        // breaks this.
        QCOMPARE(allAppTabs[std::size_t(tabIndex(tab))], tab);
    }

    void aButtonCaptionShrinksBeforeItIsCut()
    {
        const QFont font = ThemeFonts::text(13);
        const QString caption = QStringLiteral("Start the sweep");
        // Rounded up, so the whole-pixel width is never less than the caption needs.
        const int natural = int(std::ceil(QFontMetricsF(font).horizontalAdvance(caption)));

        const auto roomy = DockButtonLabel::fit(font, caption, natural + 4);
        QCOMPARE(roomy.text, caption);
        QCOMPARE(roomy.font.pointSizeF(), font.pointSizeF());

        // With a natural width of 100 this leaves 85 pixels: the caption must stay whole and fit
        // through a smaller font.
        const auto tight = DockButtonLabel::fit(font, caption, natural * 85 / 100);
        QCOMPARE(tight.text, caption);
        QVERIFY(tight.font.pointSizeF() < font.pointSizeF());
        QVERIFY(QFontMetricsF(tight.font).horizontalAdvance(tight.text) <= natural * 85 / 100);

        // A third of the width is too little for shrinking alone, so the text is cut and ends in
        // an ellipsis. The width checked below includes the ellipsis.
        const auto cut = DockButtonLabel::fit(font, caption, natural / 3);
        QVERIFY(cut.text.endsWith(QChar(0x2026)));
        QVERIFY(QFontMetricsF(cut.font).horizontalAdvance(cut.text) <= natural / 3);
    }

    void aDockRowStacksBelowItsBreakpoint()
    {
        auto* primary = new QWidget;
        auto* action = new QPushButton(QStringLiteral("Stop"));
        DockRow row(600, primary, {action});
        // The spy is attached before the first resize, so the count of one further down also shows
        // that opening wide sent no signal.
        QSignalSpy stacked(&row, &DockRow::stackedChanged);
        row.resize(800, 60);
        row.show();
        QVERIFY(!row.isStacked());
        QCOMPARE(primary->height(), DockRow::wideHeight);
        // Side by side, the two share a centre line. For instance, an action 40 high at y = 10
        // puts a primary 60 high at 10 + (40 - 60) / 2 = 0.
        QCOMPARE(primary->y(), action->y() + (action->height() - primary->height()) / 2);

        // One pixel under the breakpoint stacks the row; 600 itself, tried below, is wide again.
        row.resize(599, 120);
        // Layout requests are posted, not run at once. Delivering them here puts the children in
        // their final places before their geometry is read.
        QCoreApplication::sendPostedEvents();
        QVERIFY(row.isStacked());
        QCOMPARE(stacked.count(), 1);
        QCOMPARE(primary->height(), DockRow::stackedHeight);
        QVERIFY(action->y() >= primary->y() + primary->height());

        row.resize(600, 60);
        QVERIFY(!row.isStacked());
        QCOMPARE(stacked.count(), 2);
    }

    void aDockLineCutsItsTextAndTipsTheWhole()
    {
        const QString text =
            QStringLiteral("Recording to 2026-01-05 sweep 2207 KV1750 5x4.3 triblade.json");
        DockLine line(IconGlyph::info, ThemeColors::info(), text);
        line.resize(160, 20);
        line.show();
        // The line does not say which of its labels holds the text, so the tips of all of them are
        // gathered, anew at each call because they change with the width.
        const auto tipped = [&line] {
            QStringList tips;
            for (const QLabel* label : line.findChildren<QLabel*>())
                tips << label->toolTip();
            return tips;
        };
        QVERIFY(line.shownText().endsWith(QChar(0x2026)));
        QVERIFY(tipped().contains(text));
        line.resize(900, 20);
        QCOMPARE(line.shownText(), text);
        // Once the whole text is visible, a tip repeating it must be gone, not left over from the
        // narrow state.
        QVERIFY(!tipped().contains(text));
    }

    void theCompletedMarkFollowsTheLanguage()
    {
        CompletedMark mark(S::russian());
        QCOMPARE(mark.text(), QStringLiteral("Завершено"));
        QCOMPARE(mark.toolTip(), QStringLiteral("Программа выполнена до конца плана"));
        // Taken before the switch, to show below that the size hint is worked out again for the
        // new text. A stale hint would leave the mark at the Russian width in a layout.
        const int russianWidth = mark.sizeHint().width();
        mark.setCatalogue(S::english());
        QCOMPARE(mark.text(), QStringLiteral("Completed"));
        QCOMPARE(mark.toolTip(), QStringLiteral("The program ran to the end of its schedule"));
        QVERIFY(mark.sizeHint().width() != russianWidth);
    }

    // Last: the application-wide style stays on for whatever runs after it.
    void theThemeParsesAndDrawsButtonsInItsColours_data()
    {
        // An empty property name means that the button is left as it is.
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("plain") << QByteArray() << QVariant() << ThemeColors::field();
        QTest::newRow("accent") << QByteArray("accent") << QVariant(true) << ThemeColors::accent();
        // The wash is blended over the page here because a grabbed image holds only the final,
        // composed colour.
        QTest::newRow("danger") << QByteArray("tone") << QVariant(QStringLiteral("danger"))
                                << ThemeColors::blend(ThemeColors::page(),
                                                      ThemeColors::wash(ThemeColors::danger()));
    }

    void theThemeParsesAndDrawsButtonsInItsColours()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(QColor, fill);
        // A style sheet that does not parse is dropped whole with nothing but a warning.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        // Has to come after the warning trap, which catches only what is logged once it is set.
        ThemeStyle::apply(*qApp);
        QCOMPARE(QApplication::font().family(), ThemeFonts::textFamily());

        QWidget page;
        page.setAutoFillBackground(true);
        auto* button = new QPushButton(QStringLiteral("Arm"), &page);
        // Set before the button is first shown: style sheet rules that match on a property are
        // resolved when the widget is polished, and a later change would need a repolish.
        if (!property.isEmpty())
            button->setProperty(property.constData(), value);
        button->setGeometry(10, 10, 120, 40);
        page.resize(140, 60);
        page.show();
        const QImage image = page.grab().toImage();
        QCOMPARE(image.pixelColor(0, 0).rgb(), ThemeColors::page().rgb());
        // The point (18, 30) is 8 pixels in from the button's left edge and halfway down, past the
        // border and rounded corner and left of the short centred caption. The tolerance of 2 per
        // channel absorbs rounding in the blend.
        const QColor inside = image.pixelColor(10 + 8, 10 + 20);
        QVERIFY2(qAbs(inside.red() - fill.red()) <= 2 && qAbs(inside.green() - fill.green()) <= 2 &&
                     qAbs(inside.blue() - fill.blue()) <= 2,
                 qPrintable(inside.name() + QStringLiteral(" for ") + fill.name()));
    }
};

QTEST_MAIN(TestSharedControls)
#include "test_shared_controls.moc"
