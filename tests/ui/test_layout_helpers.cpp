/*
 * Checks the geometry of responsive containers by giving them blocks of known height at chosen
 * widths and comparing the rectangles that result. A test builds its container on the stack,
 * passes it through settle() so that the layout is final, and then reads child positions with
 * placed() in the container's own coordinates. Rows just below and exactly at a switch width pin
 * down where stacked turns into side by side. Running settle() again on the same container covers
 * live resizing.
 */
#include "ui/shell/content_pane.h"
#include "ui/shell/docked_pane.h"
#include "ui/shell/run_layout.h"
#include "ui/shell/two_pane.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace corvane;

namespace {

// A child with a fixed height, so that positions can be worked out by hand.
QWidget* block(int height = 50)
{
    auto* widget = new QWidget;
    widget->setFixedHeight(height);
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return widget;
}

void settle(QWidget& widget, int width, int height = 700)
{
    // A hidden widget gets its resize event only when it is shown, so the first call needs both
    // steps before geometry can be read. On a later call the widget is already visible and the
    // resize alone drives the change.
    widget.resize(width, height);
    widget.show();
    // Layouts rebuilt in a resize run their geometry on the next turn of the event loop.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents();
}

// A child may sit in nested widgets, where its own geometry is relative to its direct parent, so
// the position is mapped up to the container.
QRect placed(const QWidget* widget, const QWidget& in)
{
    return QRect(widget->mapTo(&in, QPoint(0, 0)), widget->size());
}

} // namespace

class TestLayoutHelpers : public QObject {
    Q_OBJECT

private slots:
    void contentPaneCentresChildrenUpTo840_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("childWidth");
        QTest::newRow("narrow") << 400 << 400 - 2 * ContentPane::padding;
        // The narrowest pane that gives a child its full 840. Beyond it, extra width goes to the
        // margins: at 1400 the left edge is (1400 - 840) / 2 = 280.
        QTest::newRow("exactly") << 840 + 2 * ContentPane::padding << 840;
        QTest::newRow("wide") << 1400 << 840;
    }

    void contentPaneCentresChildrenUpTo840()
    {
        QFETCH(int, width);
        QFETCH(int, childWidth);
        QWidget* first = block();
        QWidget* second = block();
        ContentPane pane({first, second});
        settle(pane, width);

        const QRect a = placed(first, pane);
        const QRect b = placed(second, pane);
        QCOMPARE(a.width(), childWidth);
        QVERIFY(qAbs(a.left() - (width - childWidth) / 2) <= 1);
        QCOMPARE(a.top(), ContentPane::padding);
        // QRect::bottom() is the last row inside the rectangle, so the next free row is bottom() +
        // 1.
        QCOMPARE(b.top(), a.bottom() + 1 + ContentPane::spacing);
        QCOMPARE(b.left(), a.left());
    }

    void twoPaneSplitsAt880_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("sideBySide");
        QTest::newRow("879") << 879 << false;
        QTest::newRow("880") << 880 << true;
    }

    void twoPaneSplitsAt880()
    {
        QFETCH(int, width);
        QFETCH(bool, sideBySide);
        QWidget* primary = block();
        QWidget* secondary = block();
        QWidget* dock = block(60);
        TwoPane pane({primary}, {secondary}, dock);
        settle(pane, width);
        QCOMPARE(pane.isSideBySide(), sideBySide);

        const QRect p = placed(primary, pane);
        const QRect s = placed(secondary, pane);
        const QRect d = placed(dock, pane);
        // The container is 700 high, so a dock pinned to the bottom ends on row 699.
        QCOMPARE(d.bottom(), pane.height() - 1);
        if (sideBySide) {
            QCOMPARE(s.top(), p.top());
            QVERIFY(s.left() > p.right());
            // The dock stays under the primary column.
            QVERIFY(d.right() < s.left());
            QCOMPARE(d.left(), 0);
        } else {
            QVERIFY(s.top() > p.bottom());
            QCOMPARE(d.width(), width);
        }
    }

    void twoPaneSharesFiveToFourAndCapsThePairAt1500()
    {
        QWidget* primary = block();
        QWidget* secondary = block();
        QWidget* dock = block(60);
        TwoPane pane({primary}, {secondary}, dock);
        settle(pane, 1800);

        // The dock spans the primary column; the secondary column starts where it ends.
        const QRect d = placed(dock, pane);
        const QRect s = placed(secondary, pane);
        const int primaryWidth = d.width();
        // The secondary block fills its column less the padding on both sides; adding that back
        // gives the column's width.
        const int secondaryWidth = s.width() + 2 * ContentPane::padding;
        QVERIFY(qAbs(primaryWidth + secondaryWidth - TwoPane::maxPairWidth) <= 2);
        // A 5:4 split means primary * 4 equals secondary * 5. For a pair 1500 wide, 833 and 667
        // give 3332 and 3335. Moving one pixel between the columns changes the difference by 9, so
        // this allows two pixels of rounding.
        QVERIFY(qAbs(primaryWidth * 4 - secondaryWidth * 5) <= 9 * 2);
        QVERIFY(qAbs(d.left() - (1800 - TwoPane::maxPairWidth) / 2) <= 1);
    }

    void twoPaneKeepsItsChildrenAcrossTheBreakpoint()
    {
        auto* field = new QLineEdit;
        QWidget* dock = block(60);
        TwoPane pane({field}, {block()}, dock);
        settle(pane, 1200);
        field->setText(QStringLiteral("typed before"));
        settle(pane, 600);
        QVERIFY(!pane.isSideBySide());
        settle(pane, 1200);
        QVERIFY(pane.isSideBySide());
        QCOMPARE(field->text(), QStringLiteral("typed before"));
        // QWidget::setParent() hides the widget it moves, so a rearrangement that did not show its
        // children again would fail here.
        QVERIFY(field->isVisible());
        QVERIFY(dock->isVisible());
        QVERIFY(pane.isAncestorOf(field));
        QVERIFY(pane.isAncestorOf(dock));
    }

    void runLayoutPutsTheChartBesideOrUnderTheCards_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("sideBySide");
        QTest::newRow("899") << 899 << false;
        QTest::newRow("900") << 900 << true;
        QTest::newRow("1600") << 1600 << true;
    }

    void runLayoutPutsTheChartBesideOrUnderTheCards()
    {
        QFETCH(int, width);
        QFETCH(bool, sideBySide);
        QWidget* card = block(120);
        auto* chart = new QWidget;
        // Unlike block(), the chart may grow in height, so it can take whatever the layout leaves
        // over.
        chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        QWidget* dock = block(60);
        RunLayout layout({card}, chart, dock);
        settle(layout, width, 800);
        QCOMPARE(layout.isSideBySide(), sideBySide);

        const QRect c = placed(card, layout);
        const QRect ch = placed(chart, layout);
        const QRect d = placed(dock, layout);
        QCOMPARE(d.bottom(), layout.height() - 1);
        // The dock spans the full width in both arrangements, where TwoPane keeps it under the
        // primary column.
        QCOMPARE(d.width(), width);
        if (sideBySide) {
            QCOMPARE(c.width(), RunLayout::cardsWidth - 2 * ContentPane::padding);
            QVERIFY(ch.left() >= RunLayout::cardsWidth);
            QVERIFY(ch.right() >= width - ContentPane::padding - 1);
            QVERIFY(ch.height() > 400);
        } else {
            QCOMPARE(ch.height(), RunLayout::stackedChartHeight);
            QCOMPARE(ch.top(), c.bottom() + 1 + ContentPane::spacing);
        }
    }

    void runLayoutGivesTheChartItsHeightBackWhenWide()
    {
        auto* chart = new QWidget;
        chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        RunLayout layout({block()}, chart, block(60));
        // The narrow pass comes first so that the chart already has its stacked height; the wide
        // pass then shows that this limit is lifted again.
        settle(layout, 600, 800);
        QCOMPARE(chart->height(), RunLayout::stackedChartHeight);
        settle(layout, 1200, 800);
        QVERIFY(chart->height() > RunLayout::stackedChartHeight);
    }

    void dockedPaneCentresUpTo1500AndPinsTheDock()
    {
        QWidget* child = block();
        QWidget* dock = block(60);
        DockedPane pane({child}, dock);
        settle(pane, 2000);
        const QRect c = placed(child, pane);
        QCOMPARE(c.width(), DockedPane::maxChildWidth);
        // The spare width is shared equally: (2000 - 1500) / 2 = 250.
        QVERIFY(qAbs(c.left() - 250) <= 1);
        const QRect d = placed(dock, pane);
        QCOMPARE(d.bottom(), pane.height() - 1);
        QCOMPARE(d.width(), 2000);
    }
};

QTEST_MAIN(TestLayoutHelpers)
#include "test_layout_helpers.moc"
