#pragma once

#include <QWidget>

class QLabel;

namespace corvane {

// What a chart card shows in place of its chart: a large muted icon above centred text.
class ChartNotice : public QWidget {
    Q_OBJECT

public:
    static constexpr int iconSize = 40;

    explicit ChartNotice(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;

private:
    QLabel* m_icon;
    QLabel* m_text;
};

} // namespace corvane
