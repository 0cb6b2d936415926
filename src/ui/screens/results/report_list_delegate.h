#pragma once

#include "report_row_lines.h"

#include <functional>
#include <optional>

#include <QDateTime>
#include <QFont>
#include <QStyledItemDelegate>

namespace corvane {

class S;

// Paints the results list: each calendar day a card with its heading, and in it the day's
// runs as rows, a hairline between two; a row shows its lines (ReportRowLines) and a chevron,
// or the pick mark while runs are picked for a comparison, and is tinted under the mouse,
// with the focus (with the accent's ring) and when picked. Every row lays itself out from
// the list's width, so a run in or out costs one row's work, not the list's.
class ReportListDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // The pick of a row's run: 0 for "A", 1 for "B", none when not picked.
    using PickOf = std::function<std::optional<int>(const QModelIndex& index)>;
    using Now = std::function<QDateTime()>;

    ReportListDelegate(const S& s, Now now, QObject* parent = nullptr);

    void setCatalogue(const S& s) { m_s = &s; }
    // Which filters narrow the list: they change what a row says.
    void setFilters(bool filtered, bool deviceFiltered);
    // While picking, rows end in the pick mark instead of the chevron.
    void setPicking(bool picking, PickOf pickOf);

    ReportRowLines linesOf(const QModelIndex& index) const;
    // For the row that opens its day; none for the others.
    std::optional<DayHeading> headingOf(const QModelIndex& index) const;
    // "A", "B", or empty; empty too when not picking.
    QString pickTextOf(const QModelIndex& index) const;
    bool isPicking() const { return m_picking; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    struct Layout;
    Layout layoutOf(const QModelIndex& index, const QRect& item) const;
    // The width rows are laid out to: the list's, before the view has placed the row.
    static int widthFor(const QStyleOptionViewItem& option);
    void paintCard(QPainter& painter, const Layout& layout) const;
    void paintRow(QPainter& painter, const QStyleOptionViewItem& option, const Layout& layout,
                  const QModelIndex& index) const;

    const S* m_s;
    Now m_now;
    bool m_filtered = false;
    bool m_deviceFiltered = false;
    bool m_picking = false;
    PickOf m_pickOf;
    QFont m_headingFont;
    QFont m_subtitleFont;
    QFont m_timeFont;
    QFont m_titleFont;
    QFont m_lineFont;
    QFont m_pillFont;
};

} // namespace corvane
