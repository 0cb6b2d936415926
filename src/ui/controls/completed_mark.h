#pragma once

#include "l10n/s.h"
#include "ui/theme/icon_glyph.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>

class QPainter;

namespace corvane {

// A pill reading "Completed" with a check, in the success colour, for a program that ran to
// the end of its schedule; or, made with stopped(), one in the danger colour saying why a run
// stopped.
class CompletedMark : public QWidget {
    Q_OBJECT

public:
    explicit CompletedMark(const S& s, QWidget* parent = nullptr);
    // "Limit cut", with a shield, in the danger colour; its text is already in the language.
    static CompletedMark* stopped(const QString& why, QWidget* parent = nullptr);

    // The "Completed" pill's words in `s`.
    void setCatalogue(const S& s);
    QString text() const { return m_text; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The check of a completed program, or the shield of a stopped run.
    enum class Kind { completed, stopped };

    // The pill drawn where no widget stands, as a list's delegate paints it: `font` is the
    // mark's own (pillFont()), `pill` as large as pillSize() gives.
    static QFont pillFont();
    static QSize pillSize(const QFontMetrics& metrics, const QString& text);
    static void paint(QPainter& painter, const QRectF& pill, const QString& text, Kind kind);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CompletedMark(QString text, Kind kind, QWidget* parent);

    QString m_text;
    Kind m_kind;
};

} // namespace corvane
