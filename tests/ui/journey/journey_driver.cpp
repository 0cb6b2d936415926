/*
 * Turns words on the screen into mouse and key events, and moves a manual clock so that waiting
 * costs no real time. The widget and row searches settle the event queue before they look, so they
 * see the result of the action before them. A click resolves the matching widget to the control
 * that takes it, scrolls that into view, checks that nothing covers its middle, activates its
 * window and sends the event to the window handle at that point. What cannot be found or used is
 * thrown as a JourneyProblem, while waits that return bool leave the verdict to their caller.
 */
#include "journey_driver.h"

#include "platform/manual_clock.h"
#include "ui/controls/elided_label.h"
#include "ui/screens/results/report_list_delegate.h"
#include "ui/screens/results/report_list_view.h"
#include "ui/shell/corvane_app.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QTest>
#include <QWindow>

namespace corvane::testing {

namespace {

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// A text as a person reads it: a no-break space is a space.
QString asRead(QString text)
{
    return text.replace(QChar::Nbsp, QLatin1Char(' '));
}

// The words a widget shows or is known by.
bool reads(const QWidget& widget, const QString& text)
{
    // The names are tried first, for a widget of any type, and the comparison is exact: case and
    // spacing count.
    if (widget.accessibleName() == text || widget.objectName() == text)
        return true;
    // A button is judged by its raw text, so a mnemonic's ampersand would have to be part of the
    // words looked for.
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text() == text;
    // Just the shown text has its no-break spaces replaced. Look for "8 A" with a plain space,
    // since a no-break space in the searched text never matches a label.
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return asRead(label->text()) == text;
    if (const auto* elided = qobject_cast<const ElidedLabel*>(&widget))
        return asRead(elided->text()) == text;
    return false;
}

// Takes a click of its own: a button, a field, or a tile or hold that can have the focus.
bool takesClicks(const QWidget& widget)
{
    if (qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QLineEdit*>(&widget))
        return true;
    // This has to come before the focus test, because Qt gives scroll areas a focus policy that
    // includes click focus and they would otherwise pass as controls.
    if (qobject_cast<const QAbstractScrollArea*>(&widget) || widget.isWindow())
        return false;
    // ClickFocus is one bit of the policy: StrongFocus and WheelFocus contain it, TabFocus and
    // NoFocus do not.
    return (widget.focusPolicy() & Qt::ClickFocus) != 0;
}

QList<QWidget*> openWindows()
{
    QList<QWidget*> windows;
    // Qt lists hidden top-level widgets as well. Open menus and dialogs are top-level too, which
    // is how a search without a root reaches them.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            windows.append(top);
    return windows;
}

} // namespace

// Keeps references to both, so the window and the clock must outlive the driver.
JourneyDriver::JourneyDriver(CorvaneApp& window, ManualClock& clock)
    : m_window(window), m_clock(clock)
{
}

QList<QWidget*> JourneyDriver::allShowing(const QString& text, const QWidget* within) const
{
    settle();
    QList<QWidget*> found;
    const QList<QWidget*> roots =
        within ? QList<QWidget*>{const_cast<QWidget*>(within)} : openWindows();
    for (QWidget* root : roots) {
        QList<QWidget*> candidates = root->findChildren<QWidget*>();
        // findChildren() leaves out the root, so it is added by hand and can itself be the match.
        candidates.prepend(root);
        // isVisible() stays true for a widget that is scrolled out of sight, so such a widget is
        // found here and bringIntoView() deals with its position.
        for (QWidget* widget : candidates)
            if (widget->isVisible() && reads(*widget, text))
                found.append(widget);
    }
    return found;
}

bool JourneyDriver::isShowing(const QString& text, const QWidget* within) const
{
    // The rows are searched when no widget matches. rowShowing() throws if two rows read the text,
    // so this query can end in a JourneyProblem instead of an answer.
    return !allShowing(text, within).isEmpty() || rowShowing(text, within) ||
           reportRowPaints(text, within);
}

bool JourneyDriver::reportRowPaints(const QString& text, const QWidget* within) const
{
    settle();
    const QList<QWidget*> roots =
        within ? QList<QWidget*>{const_cast<QWidget*>(within)} : openWindows();
    for (QWidget* root : roots)
        for (const ReportListView* list : root->findChildren<ReportListView*>()) {
            const QAbstractItemModel* model = list->model();
            if (!list->isVisible() || !model)
                continue;
            for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
                // Asks the delegate for the lines it paints, because they are neither widgets nor
                // necessarily the model's display text.
                const ReportRowLines lines =
                    list->delegate().linesOf(model->index(row, 0, list->rootIndex()));
                QStringList painted = lines.texts();
                if (lines.endBadge)
                    painted.append(*lines.endBadge);
                for (const QString& line : std::as_const(painted))
                    if (asRead(line) == text)
                        return true;
            }
        }
    return false;
}

std::optional<JourneyDriver::ListRow> JourneyDriver::rowShowing(const QString& text,
                                                                const QWidget* within) const
{
    settle();
    const QList<QWidget*> roots =
        within ? QList<QWidget*>{const_cast<QWidget*>(within)} : openWindows();
    std::optional<ListRow> found;
    for (QWidget* root : roots)
        for (QAbstractItemView* view : root->findChildren<QAbstractItemView*>()) {
            const QAbstractItemModel* model = view->model();
            if (!view->isVisible() || !model)
                continue;
            for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
                // Compares the display text of column 0 as it is, with no replacing of no-break
                // spaces.
                if (model->index(row, 0, view->rootIndex()).data().toString() != text)
                    continue;
                // Two rows with the same words leave no way to tell which is meant, so the search
                // fails instead of taking the first.
                if (found)
                    throw JourneyProblem(QStringLiteral("more rows read %1").arg(quoted(text)));
                found = ListRow{view, row};
            }
        }
    return found;
}

void JourneyDriver::clickRow(const ListRow& row, const QString& text)
{
    QAbstractItemView& view = *row.view;
    const QModelIndex index = view.model()->index(row.row, 0, view.rootIndex());
    // Scrolling moves the row, so its rectangle is read after the scroll has settled.
    view.scrollTo(index);
    settle();
    QWidget* viewport = view.viewport();
    const QPoint middle = view.visualRect(index).center();
    if (!viewport->visibleRegion().contains(middle))
        throw JourneyProblem(QStringLiteral("%1 is out of sight").arg(quoted(text)));
    QWidget* top = viewport->window();
    activate(*top);
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      viewport->mapTo(top, middle));
    settle();
}

QLineEdit& JourneyDriver::field(const QString& label, const QWidget* within) const
{
    QList<QLineEdit*> fields;
    // A field named by its label and by its accessible name alike is still one field.
    const auto add = [&fields](QLineEdit* edit) {
        if (!fields.contains(edit))
            fields.append(edit);
    };
    for (QWidget* widget : allShowing(label, within)) {
        // Matches that are neither a line edit nor a label with a line edit as its buddy are
        // passed over. The buddy's visibility is tested separately, since the search vouched for
        // its caption alone.
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            add(edit);
        else if (auto* caption = qobject_cast<QLabel*>(widget))
            if (auto* buddy = qobject_cast<QLineEdit*>(caption->buddy());
                buddy && buddy->isVisible())
                add(buddy);
    }
    if (fields.isEmpty())
        throw JourneyProblem(QStringLiteral("no field labelled %1").arg(quoted(label)));
    if (fields.size() > 1)
        throw JourneyProblem(
            QStringLiteral("%1 fields are labelled %2").arg(fields.size()).arg(quoted(label)));
    return *fields.first();
}

// Climbs from the widget to the nearest ancestor that takes clicks, so a label inside a tile
// resolves to the tile. If there is none before the window or a scroll area, the widget itself is
// the answer.
QWidget& JourneyDriver::clickTarget(QWidget& widget)
{
    for (QWidget* at = &widget; at && !at->isWindow(); at = at->parentWidget()) {
        if (takesClicks(*at))
            return *at;
        // Content of a scroll area must not resolve to a control that surrounds the whole area.
        if (qobject_cast<QAbstractScrollArea*>(at))
            break;
    }
    return widget;
}

QWidget& JourneyDriver::clickable(const QString& text, const QWidget* within) const
{
    QList<QWidget*> targets;
    for (QWidget* widget : allShowing(text, within)) {
        QWidget* target = &clickTarget(*widget);
        // A tile and a label in it may both read the text and resolve to the same tile, which
        // counts once.
        if (!targets.contains(target))
            targets.append(target);
    }
    if (targets.isEmpty())
        throw JourneyProblem(QStringLiteral("nothing on screen reads %1").arg(quoted(text)));
    // A control is what one clicks; the same words on a plain line beside it are not.
    QList<QWidget*> controls;
    for (QWidget* target : targets)
        if (takesClicks(*target))
            controls.append(target);
    if (!controls.isEmpty())
        targets = controls;
    // With one button and one plain label reading the words the button wins; with two buttons the
    // text is ambiguous and the step fails.
    if (targets.size() > 1)
        throw JourneyProblem(
            QStringLiteral("%1 controls read %2").arg(targets.size()).arg(quoted(text)));
    QWidget& target = *targets.first();
    if (!target.isEnabled())
        throw JourneyProblem(QStringLiteral("%1 is shown but cannot be used").arg(quoted(text)));
    return target;
}

void JourneyDriver::bringIntoView(QWidget& widget, const QString& name) const
{
    // Goes from the innermost scroll area outwards, asking each for a margin of 8 pixels around
    // the widget.
    for (QWidget* at = widget.parentWidget(); at; at = at->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(at))
            area->ensureWidgetVisible(&widget, 8, 8);
    settle();
    QWidget* top = widget.window();
    const QPoint middle = widget.mapTo(top, widget.rect().center());
    // The window's rectangle is not enough: a point inside the window may still be clipped by a
    // scroll area, which visibleRegion() accounts for.
    if (!top->rect().contains(middle) || !widget.visibleRegion().contains(widget.rect().center()))
        throw JourneyProblem(QStringLiteral("%1 is out of sight").arg(quoted(name)));
    // childAt() gives the deepest child at the point, so one of the widget's own children there is
    // fine. It passes over widgets that are transparent for the mouse.
    QWidget* under = top->childAt(middle);
    if (under && under != &widget && !widget.isAncestorOf(under))
        throw JourneyProblem(
            QStringLiteral("%1 is covered by a %2")
                .arg(quoted(name), QString::fromLatin1(under->metaObject()->className())));
}

void JourneyDriver::activate(QWidget& top) const
{
    if (top.isActiveWindow())
        return;
    top.activateWindow();
    settle();
}

void JourneyDriver::click(const QString& text, const QWidget* within)
{
    // Widgets take precedence over rows. When neither reads the text, clickable() below raises the
    // problem.
    if (allShowing(text, within).isEmpty())
        if (const std::optional<ListRow> row = rowShowing(text, within)) {
            clickRow(*row, text);
            return;
        }
    QWidget& target = clickable(text, within);
    bringIntoView(target, text);
    QWidget* top = target.window();
    activate(*top);
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      target.mapTo(top, target.rect().center()));
    settle();
}

void JourneyDriver::click(QWidget& target)
{
    const QString name = target.accessibleName().isEmpty()
                             ? QString::fromLatin1(target.metaObject()->className())
                             : target.accessibleName();
    // A target handed in directly has not been through clickable(), so its visibility and enabled
    // state are checked here.
    if (!target.isVisible())
        throw JourneyProblem(QStringLiteral("%1 is not shown").arg(quoted(name)));
    if (!target.isEnabled())
        throw JourneyProblem(QStringLiteral("%1 is shown but cannot be used").arg(quoted(name)));
    bringIntoView(target, name);
    QWidget* top = target.window();
    activate(*top);
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      target.mapTo(top, target.rect().center()));
    settle();
}

void JourneyDriver::hold(const QString& text, qint64 ms, const QWidget* within)
{
    QWidget& target = clickable(text, within);
    bringIntoView(target, text);
    QWidget* top = target.window();
    activate(*top);
    // The point is fixed before the press, so the release goes to the same place even if the
    // layout changes during the hold.
    const QPoint at = target.mapTo(top, target.rect().center());
    QTest::mousePress(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    wait(ms);
    QTest::mouseRelease(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    settle();
}

void JourneyDriver::type(const QString& label, const QString& text, const QWidget* within)
{
    QLineEdit& edit = field(label, within);
    click(edit);
    if (!edit.hasFocus())
        throw JourneyProblem(
            QStringLiteral("a click does not put the cursor into %1").arg(quoted(label)));
    // Selecting everything first makes the typed characters replace the old value instead of
    // adding to it.
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&edit, text);
    settle();
    // Catches a field that drops or rewrites characters, through a validator or a length limit for
    // example.
    if (edit.text() != text)
        throw JourneyProblem(QStringLiteral("%1 holds %2 after typing %3")
                                 .arg(quoted(label), quoted(edit.text()), quoted(text)));
}

void JourneyDriver::chooseFromMenu(const QString& text)
{
    for (QWidget* top : openWindows()) {
        auto* menu = qobject_cast<QMenu*>(top);
        if (!menu)
            continue;
        for (QAction* action : menu->actions()) {
            if (action->text() != text)
                continue;
            if (!action->isEnabled())
                throw JourneyProblem(
                    QStringLiteral("the menu entry %1 cannot be chosen").arg(quoted(text)));
            // A menu is a window of its own, so the entry's geometry is already in window
            // coordinates.
            QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              menu->actionGeometry(action).center());
            settle();
            // The menu may be gone once the choice has settled, so neither loop goes on.
            return;
        }
    }
    throw JourneyProblem(QStringLiteral("no open menu offers %1").arg(quoted(text)));
}

void JourneyDriver::closeWindow()
{
    // The window may refuse the close event, so it can still be open after this call.
    m_window.close();
    settle();
}

void JourneyDriver::wait(qint64 ms)
{
    // wait(120) advances by 50, 50 and 20 ms. Zero or less does nothing, not even settling.
    for (qint64 left = ms; left > 0; left -= stepMs) {
        m_clock.advance(std::min(left, stepMs));
        settle();
    }
}

bool JourneyDriver::waitUntil(const std::function<bool()>& done, qint64 limitMs)
{
    // The condition is tested before the limit, so a limit of 0 still tests it once. A limit of
    // 120 tests at 0, 50, 100 and 150 ms, then gives up.
    for (qint64 spent = 0; !done(); spent += stepMs) {
        if (spent >= limitMs)
            return false;
        wait(stepMs);
    }
    return true;
}

void JourneyDriver::waitForText(const QString& text, qint64 limitMs)
{
    if (!waitUntil([&] { return isShowing(text); }, limitMs))
        throw JourneyProblem(QStringLiteral("%1 did not appear within %2 s")
                                 .arg(quoted(text))
                                 .arg(double(limitMs) / 1000.0));
}

bool JourneyDriver::waitRealUntil(const std::function<bool()>& done, int limitMs)
{
    // The manual clock stands still here; just real time passes.
    return QTest::qWaitFor(
        [&] {
            settle();
            return done();
        },
        limitMs);
}

void JourneyDriver::settle() const
{
    // Delivers the posted events first, then lets the event loop handle window system events and
    // timers that are due.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace corvane::testing
