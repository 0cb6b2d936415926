#pragma once

#include <QListView>

namespace corvane {

class ReportListDelegate;

// The results list: the listed runs grouped by day (ReportListDelegate paints the days and
// rows), as tall as its rows, to scroll with the page it stands in. Arrow keys move between
// the runs; a click, Enter or Space chooses one.
class ReportListView : public QListView {
    Q_OBJECT

public:
    explicit ReportListView(QWidget* parent = nullptr);

    ReportListDelegate& delegate() const { return *m_delegate; }
    void setDelegate(ReportListDelegate* delegate);
    // Lays the rows out again now: what a row says, and so its height, changed.
    void relayout();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;

signals:
    void reportChosen(const QModelIndex& index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = {}) override;

private:
    ReportListDelegate* m_delegate = nullptr;
    int m_laidOutHeight = 0;
};

} // namespace corvane
