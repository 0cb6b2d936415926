#pragma once

#include <functional>
#include <optional>
#include <stdexcept>

#include <QList>
#include <QString>
#include <Qt>

class QAbstractItemView;
class QAction;
class QLineEdit;
class QWidget;

namespace corvane {

class CorvaneApp;
class ManualClock;

namespace testing {

// What an operator would have found missing or wrong on the screen; the step that met it
// turns it into its failure.
class JourneyProblem : public std::runtime_error {
public:
    explicit JourneyProblem(const QString& what) : std::runtime_error(what.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// Works the window as an operator does: finds what is on screen by the words on it (a
// button's or a label's text, a control's accessible name, an object's name, the text of a
// list's row), clicks where
// it is drawn, holds, types and presses keys, and lets the window's clock run. A control
// scrolled out of sight is scrolled to; one that is hidden, covered, disabled or not there at
// all is a JourneyProblem, named by what was looked for. Nothing here reads or calls the
// application's state.
class JourneyDriver {
public:
    // Virtual time moves in steps this long, each followed by the window's own events.
    static constexpr qint64 stepMs = 50;

    JourneyDriver(CorvaneApp& window, ManualClock& clock);

    CorvaneApp& window() const { return m_window; }

    // Every shown widget whose text, accessible name or object name is `text`, in every open
    // window (the main one, its questions, menus); `within` narrows the search to one widget's
    // descendants.
    QList<QWidget*> allShowing(const QString& text, const QWidget* within = nullptr) const;
    bool isShowing(const QString& text, const QWidget* within = nullptr) const;
    // The text field whose label (its buddy) or accessible name is `label`.
    QLineEdit& field(const QString& label, const QWidget* within = nullptr) const;

    // Clicks what reads `text`: a button itself, a label inside a button or tile, or a
    // list's row.
    void click(const QString& text, const QWidget* within = nullptr);
    void click(QWidget& target);
    // Presses what reads `text`, keeps it pressed for `ms` of the window's time, lets go.
    void hold(const QString& text, qint64 ms, const QWidget* within = nullptr);
    // Clicks into the field, selects what it holds and types `text` over it.
    void type(const QString& label, const QString& text, const QWidget* within = nullptr);
    // Chooses the entry of the open menu that reads `text`.
    void chooseFromMenu(const QString& text);
    // Closes the window as its title bar's close button does.
    void closeWindow();

    // Lets `ms` of the window's time pass, in steps.
    void wait(qint64 ms);
    // Lets time pass until `done` holds; false when `limitMs` went by first.
    bool waitUntil(const std::function<bool()>& done, qint64 limitMs);
    // Lets time pass until something reads `text`: a problem saying `what` when it never does.
    void waitForText(const QString& text, qint64 limitMs);
    // Waits in real time (a file written away from the event loop, say); false on the limit.
    bool waitRealUntil(const std::function<bool()>& done, int limitMs);

private:
    struct ListRow {
        QAbstractItemView* view = nullptr;
        int row = -1;
    };
    // The row of a shown list whose text is `text`; none when no row reads it.
    std::optional<ListRow> rowShowing(const QString& text, const QWidget* within) const;
    // Whether a line or mark painted in a row of a shown results list reads `text`.
    bool reportRowPaints(const QString& text, const QWidget* within) const;
    void clickRow(const ListRow& row, const QString& text);
    // Lets the window handle what is queued: layouts, repaints, deferred deletions.
    void settle() const;
    // A click on a window makes it the active one, as on a desktop; the offscreen platform
    // leaves the main window inactive once a question over it has closed, and keys then go
    // nowhere.
    void activate(QWidget& top) const;
    // The control a click on `widget` lands on: itself or the button, tile or field that
    // holds it.
    static QWidget& clickTarget(QWidget& widget);
    QWidget& clickable(const QString& text, const QWidget* within) const;
    // Scrolls every scroll area around `widget` so that it is in view; a problem when it is
    // still not all there or something else is drawn over its middle.
    void bringIntoView(QWidget& widget, const QString& name) const;

    CorvaneApp& m_window;
    ManualClock& m_clock;
};

} // namespace testing
} // namespace corvane
