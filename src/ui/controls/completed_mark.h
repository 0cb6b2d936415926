#pragma once

#include "l10n/s.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>

class QPainter;

namespace corvane {

// A pill reading "Completed" with a check, in the success colour, for a program that ran to
// the end of its schedule.
class CompletedMark : public QWidget {
    Q_OBJECT

public:
    explicit CompletedMark(const S& s, QWidget* parent = nullptr);

    void setCatalogue(const S& s);
    QString text() const { return m_text; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The pill drawn where no widget stands, as a list's delegate paints it: `font` is the
    // mark's own (pillFont()), `pill` as large as pillSize() gives.
    static QFont pillFont();
    static QSize pillSize(const QFontMetrics& metrics, const QString& text);
    static void paint(QPainter& painter, const QRectF& pill, const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};

} // namespace corvane
