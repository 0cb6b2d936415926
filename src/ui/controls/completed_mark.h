#pragma once

#include "l10n/s.h"
#include "ui/theme/icon_glyph.h"

#include <QColor>
#include <QWidget>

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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CompletedMark(QString text, IconGlyph glyph, QColor colour, QWidget* parent);

    QString m_text;
    IconGlyph m_glyph = IconGlyph::check;
    QColor m_colour;
};

} // namespace corvane
