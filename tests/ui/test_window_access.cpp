// The whole window from the keyboard and for a screen reader: every tab's screen, in both
// layouts, is walked with Tab; nothing it lands on is hidden or disabled, every control it
// could land on is reached, in reading order; every icon-only button has a name, in both
// languages; no text is smaller than the smallest size the theme allows; Escape disarms from
// wherever the focus is.

#include "domain/analyze_mode.h"
#include "l10n/s.h"
#include "support/run_builder.h"
#include "ui/controls/focus_order.h"
#include "ui/controls/notice_messenger.h"
#include "ui/screens/compare/compare_screen.h"
#include "ui/screens/report/report_screen.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/corvane_app.h"
#include "ui/shell/tab_bar.h"
#include "ui/theme/theme_contrast.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/theme_style.h"
#include "window_rig.h"

#include <set>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using namespace corvane;
using corvane::testing::AppOnVirtualBench;
using corvane::testing::WindowRig;

namespace {

QString pathOf(const QObject* object, const QObject* root)
{
    QStringList parts;
    for (; object && object != root; object = object->parent()) {
        QString part = QString::fromLatin1(object->metaObject()->className())
                           .remove(QStringLiteral("corvane::"));
        if (!object->objectName().isEmpty())
            part += QLatin1Char('#') + object->objectName();
        parts.prepend(part);
    }
    return parts.join(QLatin1Char('/'));
}

QString describe(const QWidget* widget, const QWidget* root)
{
    QString text = pathOf(widget, root);
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
        button && !button->text().isEmpty())
        text += QStringLiteral(" \"%1\"").arg(button->text());
    else if (!widget->accessibleName().isEmpty())
        text += QStringLiteral(" [%1]").arg(widget->accessibleName());
    return text;
}

// What Tab may land on: shown, enabled, taking focus from the keyboard, and not an exclusive
// radio that is not the chosen one of its group (Tab skips those; the arrows move among them).
bool tabStop(const QWidget* widget)
{
    if (!widget->isVisible() || !widget->isEnabled() || widget->focusProxy() ||
        !(widget->focusPolicy() & Qt::TabFocus))
        return false;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
        button && button->autoExclusive() && button->isCheckable() && !button->isChecked())
        return false;
    return true;
}

// A column that scrolls or a tab bar reads on its own, top to bottom; everything else reads
// in the shell's coordinates.
const QWidget* columnOf(const QWidget* widget, const QWidget* root)
{
    // A scroll column that takes the focus itself is part of its own column.
    for (const QWidget* up = widget; up && up != root; up = up->parentWidget())
        if (qobject_cast<const QScrollArea*>(up) || qobject_cast<const TabBar*>(up))
            return up;
    return nullptr;
}

QRect rectIn(const QWidget* widget, const QWidget* column, const QWidget* root)
{
    // The column itself reads before anything in it.
    if (widget == column)
        return QRect(0, -1, 0, 1);
    const QWidget* frame = root;
    if (const auto* scroll = qobject_cast<const QScrollArea*>(column); scroll && scroll->widget())
        frame = scroll->widget();
    else if (column)
        frame = column;
    return QRect(widget->mapTo(frame, QPoint(0, 0)), widget->size());
}

// B comes after A when it lies below A, or beside it on the same line further right.
bool readsAfter(const QRect& a, const QRect& b)
{
    const int tolerance = 2;
    const bool sameLine = b.top() < a.bottom() - tolerance && a.top() < b.bottom() - tolerance;
    if (sameLine)
        return b.left() >= a.left();
    return b.top() >= a.bottom() - tolerance;
}

// The children of the innermost widget holding both that hold one each.
std::pair<const QWidget*, const QWidget*> outermostApart(const QWidget* a, const QWidget* b)
{
    QList<const QWidget*> upA;
    for (const QWidget* up = a; up; up = up->parentWidget())
        upA.prepend(up);
    QList<const QWidget*> upB;
    for (const QWidget* up = b; up; up = up->parentWidget())
        upB.prepend(up);
    qsizetype shared = 0;
    while (shared < upA.size() && shared < upB.size() && upA[shared] == upB[shared])
        ++shared;
    if (shared == upA.size() || shared == upB.size())
        return {a, b};
    return {upA[shared], upB[shared]};
}

// A reports folder holding a few runs of two kinds, on two days, so the reports tab has rows.
QString archiveIn(const QTemporaryDir& folder)
{
    const qint64 day = 24LL * 3600 * 1'000'000;
    const std::pair<AnalyzeMode, qint64> runs[] = {
        {AnalyzeMode::sweep, testruns::startMicros},
        {AnalyzeMode::kv, testruns::startMicros + 3'600'000'000},
        {AnalyzeMode::sweep, testruns::startMicros + day}};
    for (const auto& [mode, start] : runs) {
        const AnalysisRun run = testruns::richRun(mode, 1.0, start);
        QFile file(QDir(folder.path()).filePath(run.id().replace('@', '_') + ".json"));
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray::fromStdString(run.toJsonText()));
    }
    return folder.path();
}

// How many pixels the focus changes by at least 3:1, the contrast a focus mark needs against
// what was there before.
qsizetype focusMarked(const QImage& before, const QImage& after)
{
    if (before.size() != after.size())
        return 0;
    const QImage a = before.convertToFormat(QImage::Format_RGB32);
    const QImage b = after.convertToFormat(QImage::Format_RGB32);
    qsizetype marked = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (rowA[x] != rowB[x] && ThemeContrast::ratio(QColor(rowA[x]), QColor(rowB[x])) >= 3.0)
                ++marked;
        }
    }
    return marked;
}

void settle(QWidget& window)
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    window.update();
}

QList<QWidget*> tabWalk(QWidget& window, int limit = 600)
{
    QList<QWidget*> visited;
    window.activateWindow();
    window.setFocus();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window,
                    Qt::Key_Tab);
    for (int step = 0; step < limit; ++step) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || visited.contains(focus))
            break;
        visited.append(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return visited;
}

// What is wrong with the window's tab order: landing on hidden or disabled controls, missing
// some, reading out of order.
QStringList walkFaults(QWidget& shell)
{
    const QList<QWidget*> walk = tabWalk(shell);
    QStringList faults;
    if (walk.isEmpty())
        faults.append(QStringLiteral("Tab reaches nothing"));
    for (const QWidget* widget : walk)
        if (!tabStop(widget) || widget->window() != &shell)
            faults.append(QStringLiteral("lands on a hidden or disabled control: ") +
                          describe(widget, &shell));

    const std::set<const QWidget*> reached(walk.cbegin(), walk.cend());
    for (const QWidget* widget : shell.findChildren<QWidget*>())
        if (tabStop(widget) && !reached.count(widget))
            faults.append(QStringLiteral("never reached: ") + describe(widget, &shell));

    // Reading order within each column, and each column read in one go.
    std::set<const QWidget*> leftColumns;
    const QWidget* lastColumn = nullptr;
    std::map<const QWidget*, const QWidget*> lastIn;
    for (const QWidget* widget : walk) {
        const QWidget* column = columnOf(widget, &shell);
        if (column != lastColumn) {
            if (lastColumn)
                leftColumns.insert(lastColumn);
            if (column && leftColumns.count(column))
                faults.append(QStringLiteral("comes back to a column it had left: ") +
                              describe(widget, &shell));
            lastColumn = column;
        }
        if (const auto before = lastIn.find(column); before != lastIn.end()) {
            // Blocks side by side read one after the other: compare the two outermost
            // blocks that hold one control each.
            const auto [blockA, blockB] = outermostApart(before->second, widget);
            const QRect a = rectIn(blockA, column, &shell);
            const QRect b = rectIn(blockB, column, &shell);
            if (!readsAfter(a, b))
                faults.append(QStringLiteral("out of reading order: %1 after %2")
                                  .arg(describe(widget, &shell), describe(before->second, &shell)));
        }
        lastIn[column] = widget;
    }
    return faults;
}

// Icon-only buttons without a name, or whose name stays English in Russian, and widgets
// whose font is below the smallest size; the window is in English when called.
void nameFaults(QWidget& shell, WindowLanguage& language, const QString& benchName,
                QStringList& unnamed, QStringList& untranslated, QStringList& tooSmall)
{
    const int smallest = qCeil(ThemeFonts::smallestTextSize);
    std::map<const QWidget*, QString> english;
    for (const QAbstractButton* button : shell.findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || !(button->focusPolicy() & Qt::TabFocus) ||
            !button->text().trimmed().isEmpty())
            continue;
        if (button->accessibleName().trimmed().isEmpty())
            unnamed.append(describe(button, &shell));
        else
            english[button] = button->accessibleName();
    }
    // A field is named by its own accessible name or by the label it is the buddy of.
    std::set<const QWidget*> labelled;
    for (const QLabel* label : shell.findChildren<QLabel*>())
        if (label->buddy())
            labelled.insert(label->buddy());
    for (const QWidget* field : shell.findChildren<QWidget*>()) {
        if (!field->isVisible() || !(field->focusPolicy() & Qt::TabFocus) ||
            !(qobject_cast<const QLineEdit*>(field) ||
              qobject_cast<const QAbstractSpinBox*>(field) ||
              qobject_cast<const QComboBox*>(field)))
            continue;
        if (field->accessibleName().trimmed().isEmpty() && !labelled.count(field))
            unnamed.append(describe(field, &shell) + QStringLiteral(" (field)"));
    }
    for (const QWidget* widget : shell.findChildren<QWidget*>())
        if (widget->isVisible() && QFontInfo(widget->font()).pixelSize() < smallest)
            tooSmall.append(QStringLiteral("%1 (%2 px)")
                                .arg(describe(widget, &shell))
                                .arg(QFontInfo(widget->font()).pixelSize()));

    // The names follow the language like every other text: none is left in English.
    language.set(S::russian());
    settle(shell);
    for (const auto& [button, name] : english) {
        if (!button->isVisible())
            continue;
        const QString russian = button->accessibleName();
        if (russian.trimmed().isEmpty())
            unnamed.append(describe(button, &shell) + QStringLiteral(" (Russian)"));
        else if (russian == name && name.contains(QRegularExpression(QStringLiteral("[a-z]{3}"))) &&
                 name != benchName)
            untranslated.append(describe(button, &shell));
    }
    language.set(S::english());
    settle(shell);
}

} // namespace

class TestWindowAccess : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void unlabelledControlsHaveNames_data();
    void unlabelledControlsHaveNames();
    void tabWalksEveryScreenInReadingOrder_data();
    void tabWalksEveryScreenInReadingOrder();
    void everyControlShowsItsFocus_data();
    void everyControlShowsItsFocus();
    void escapeDisarmsWhereverTheFocusIs();
    void pagesOverTheShellReadAndAreNamed_data();
    void pagesOverTheShellReadAndAreNamed();
    void readingOrderPutsLaterControlsInPlace();
    void aScrollColumnRingsOnlyWhenTabbedTo();
};

void TestWindowAccess::initTestCase()
{
    ThemeStyle::apply(*qApp);
}

void TestWindowAccess::unlabelledControlsHaveNames_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("width");
    for (const bool connected : {false, true})
        for (const int width : {400, 1280})
            QTest::addRow("%s, %d px", connected ? "connected" : "no bench", width)
                << connected << width;
}

void TestWindowAccess::unlabelledControlsHaveNames()
{
    QFETCH(bool, connected);
    QFETCH(int, width);
    WindowRig rig;
    AppShell shell(rig.context);
    shell.resize(width, 760);
    shell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shell));
    if (connected)
        QVERIFY(rig.app.connect());
    // A notice's close button is as much a part of the window as any other.
    QVERIFY(showNotice(shell.screen(AppTab::device), QStringLiteral("Probe"), NoteTone::info));

    QStringList unnamed;
    QStringList untranslated;
    QStringList tooSmall;
    for (const AppTab tab : allAppTabs) {
        rig.navigator.go(tab);
        rig.language.set(S::english());
        settle(shell);
        nameFaults(shell, rig.language, rig.app.state().benchName(), unnamed, untranslated,
                   tooSmall);
    }
    unnamed.removeDuplicates();
    untranslated.removeDuplicates();
    tooSmall.removeDuplicates();
    QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("Controls without a name:\n") +
                                           unnamed.join(QLatin1Char('\n'))));
    QVERIFY2(untranslated.isEmpty(), qPrintable(QStringLiteral("Names left in English:\n") +
                                                untranslated.join(QLatin1Char('\n'))));
    QVERIFY2(tooSmall.isEmpty(), qPrintable(QStringLiteral("Text below the smallest size:\n") +
                                            tooSmall.join(QLatin1Char('\n'))));
}

void TestWindowAccess::tabWalksEveryScreenInReadingOrder_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("stage");
    const char* const stages[] = {"benches found", "connected", "a program runs"};
    for (int stage = 0; stage < 3; ++stage)
        for (const int width : {400, 1280})
            QTest::addRow("%s, %d px", stages[stage], width) << width << stage;
}

void TestWindowAccess::tabWalksEveryScreenInReadingOrder()
{
    QFETCH(int, width);
    QFETCH(int, stage);
    QTemporaryDir folder;
    WindowRig rig({}, archiveIn(folder));
    AppShell shell(rig.context);
    shell.resize(width, 760);
    shell.show();
    QVERIFY(QTest::qWaitForWindowActive(&shell));
    // Controls made after the window was built (the benches found, a program's own
    // parameters and readings) must still read in their place.
    rig.app.run(3'000);
    if (stage > 0)
        QVERIFY(rig.app.connect());
    rig.app.state().setMode(AnalyzeMode::kv);
    rig.app.run(500);
    if (stage > 1) {
        // Tared first, as before any run: an untared start posts its warning notice, whose
        // place over the page is not what this walk is about.
        corvane::testing::TaskProbe<void> taring(rig.app.state().tareThrust());
        rig.app.run(300);
        QVERIFY(taring.succeeded());
        // The run task bar comes up over every tab.
        QVERIFY(rig.app.arm());
        rig.app.state().startCurrentProcedure();
        rig.app.run(2'000);
        QVERIFY(rig.app.state().analyzing());
    }
    QStringList faults;
    for (const AppTab tab : allAppTabs) {
        rig.navigator.go(tab);
        settle(shell);
        for (const QString& fault : walkFaults(shell))
            faults.append(tabLabel(S::english(), tab) + QStringLiteral(": ") + fault);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestWindowAccess::everyControlShowsItsFocus_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("connected");
    for (const bool connected : {false, true})
        for (const int width : {400, 1280})
            QTest::addRow("%s, %d px", connected ? "connected" : "no bench", width)
                << width << connected;
}

void TestWindowAccess::everyControlShowsItsFocus()
{
    QFETCH(int, width);
    QFETCH(bool, connected);
    QTemporaryDir folder;
    WindowRig rig({}, archiveIn(folder));
    AppShell shell(rig.context);
    shell.resize(width, 760);
    shell.show();
    QVERIFY(QTest::qWaitForWindowActive(&shell));
    if (connected)
        QVERIFY(rig.app.connect());
    else
        rig.app.run(3'000); // what the scan finds meanwhile
    const QString dump = qEnvironmentVariable("FOCUS_DUMP");
    QStringList unmarked;
    for (const AppTab tab : allAppTabs) {
        rig.navigator.go(tab);
        settle(shell);
        std::set<const QWidget*> tried;
        for (QWidget* widget : tabWalk(shell)) {
            if (!tried.insert(widget).second)
                continue;
            // The same control with the focus elsewhere and on it, pointer away: the two
            // pictures must differ.
            // Grabbed from the window, so that translucent tints are seen on what lies under
            // them, with its column scrolled to show it.
            for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
                if (auto* scroll = qobject_cast<QScrollArea*>(up))
                    scroll->ensureWidgetVisible(widget, 0, 0);
            shell.setFocus();
            settle(shell);
            const QRect area =
                QRect(widget->mapTo(&shell, QPoint(0, 0)), widget->size()) & shell.rect();
            const QImage before = shell.grab(area).toImage();
            widget->setFocus(Qt::TabFocusReason);
            settle(shell);
            const QImage after = shell.grab(area).toImage();
            // Most of a one-pixel line round the control: rounded corners and a ring that
            // overlays a tinted border take a little off.
            const qsizetype perimeter = 2 * (area.width() + area.height());
            if (const qsizetype marked = focusMarked(before, after); marked * 5 < perimeter * 4)
                unmarked.append(
                    QStringLiteral("%1 (%2 px changed)").arg(describe(widget, &shell)).arg(marked));
            if (!dump.isEmpty())
                after.save(QStringLiteral("%1/%2%3-%4-%5.png")
                               .arg(dump, connected ? QString() : QStringLiteral("idle-"))
                               .arg(width)
                               .arg(tabIndex(tab))
                               .arg(tried.size()));
        }
    }
    QVERIFY2(unmarked.isEmpty(), qPrintable(QStringLiteral("No visible focus on:\n") +
                                            unmarked.join(QLatin1Char('\n'))));
}

void TestWindowAccess::escapeDisarmsWhereverTheFocusIs()
{
    AppOnVirtualBench app;
    CorvaneApp window(app.composition(), app.preferences(), app.clock);
    window.resize(1280, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(app.connect());
    QStringList kept;
    for (const AppTab tab : allAppTabs) {
        window.context().navigator.go(tab);
        settle(window);
        std::set<QByteArray> tried;
        for (QWidget* widget : window.shell().screen(tab)->findChildren<QWidget*>()) {
            // One control of each kind on each screen: what matters is what the kind does
            // with the key.
            if (!tabStop(widget) || !tried.insert(widget->metaObject()->className()).second)
                continue;
            if (!app.state().armed())
                QVERIFY(app.arm());
            widget->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            app.run(500);
            if (app.state().armed())
                kept.append(describe(widget, &window));
        }
    }
    QVERIFY2(kept.isEmpty(), qPrintable(QStringLiteral("Escape did not disarm from:\n") +
                                        kept.join(QLatin1Char('\n'))));
}

void TestWindowAccess::pagesOverTheShellReadAndAreNamed_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("compare");
    for (const bool compare : {false, true})
        for (const int width : {400, 1280})
            QTest::addRow("%s, %d px", compare ? "compare" : "report", width) << width << compare;
}

void TestWindowAccess::pagesOverTheShellReadAndAreNamed()
{
    QFETCH(int, width);
    QFETCH(bool, compare);
    WindowRig rig;
    rig.pages.push(new QWidget);
    rig.pages.resize(width, 760);
    rig.pages.show();
    QVERIFY(QTest::qWaitForWindowActive(&rig.pages));
    const auto older = std::make_shared<const AnalysisRun>(
        testruns::richRun(AnalyzeMode::sweep, 1.0, testruns::startMicros));
    const auto newer = std::make_shared<const AnalysisRun>(
        testruns::richRun(AnalyzeMode::sweep, 1.1, testruns::startMicros + 3'600'000'000));
    if (compare)
        CompareScreen::open(rig.context, older, newer);
    else
        ReportScreen::open(rig.context, newer);
    settle(rig.pages);

    QStringList unnamed;
    QStringList untranslated;
    QStringList tooSmall;
    nameFaults(rig.pages, rig.language, {}, unnamed, untranslated, tooSmall);
    QStringList faults = walkFaults(rig.pages);
    for (const QString& button : std::as_const(unnamed))
        faults.append(QStringLiteral("control without a name: ") + button);
    for (const QString& button : std::as_const(untranslated))
        faults.append(QStringLiteral("name left in English: ") + button);
    for (const QString& widget : std::as_const(tooSmall))
        faults.append(QStringLiteral("text below the smallest size: ") + widget);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestWindowAccess::readingOrderPutsLaterControlsInPlace()
{
    // A caption button made first, then the options it reads after; then a block made last
    // that reads between the options and the footer.
    QWidget window;
    auto* details = new QPushButton(QStringLiteral("details"), &window);
    auto* options = new QWidget(&window);
    QList<QWidget*> made;
    for (int i = 0; i < 3; ++i)
        made.append(new QPushButton(QString::number(i), options));
    auto* footer = new QPushButton(QStringLiteral("footer"), &window);
    auto* late = new QWidget(&window);
    auto* lateButton = new QPushButton(QStringLiteral("late"), late);
    setReadingOrder({options, details, late, footer});

    QList<QWidget*> order;
    for (QWidget* widget = window.nextInFocusChain(); widget != &window;
         widget = widget->nextInFocusChain())
        if (qobject_cast<QPushButton*>(widget))
            order.append(widget);
    QCOMPARE(order, (QList<QWidget*>{made[0], made[1], made[2], details, lateButton, footer}));
}

QTEST_MAIN(TestWindowAccess)
// Qt hands the focus of a hidden control to the next one, often a whole scroll column: that
// is no reason to outline the pane, while tabbing to the column is.
void TestWindowAccess::aScrollColumnRingsOnlyWhenTabbedTo()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* button = new QPushButton(QStringLiteral("Use the virtual bench"));
    auto* column = new QScrollArea;
    column->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(button);
    layout->addWidget(column);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    button->setFocus(Qt::MouseFocusReason);
    button->hide();
    QVERIFY(column->hasFocus());
    QVERIFY(!column->property("keyboardFocus").toBool());

    button->show();
    button->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(button, Qt::Key_Tab);
    QVERIFY(column->hasFocus());
    QVERIFY(column->property("keyboardFocus").toBool());

    button->setFocus(Qt::MouseFocusReason);
    QVERIFY(!column->property("keyboardFocus").toBool());
}

#include "test_window_access.moc"
