#pragma once

#include <QList>
#include <QWidget>

class QGridLayout;

namespace corvane {

// Fields in two columns 10 px apart once the grid is wide enough for two and has more than
// one field, otherwise in one.
class FieldGrid : public QWidget {
    Q_OBJECT

public:
    static constexpr int gap = 10;
    // The card around the grid is then 420 px wide.
    static constexpr int twoColumnWidth = 420 - 2 * 16;

    explicit FieldGrid(const QList<QWidget*>& fields, QWidget* parent = nullptr);

    int columns() const { return m_columns; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(int columns);

    QList<QWidget*> m_fields;
    QGridLayout* m_grid = nullptr;
    int m_columns = 0;
};

} // namespace corvane
