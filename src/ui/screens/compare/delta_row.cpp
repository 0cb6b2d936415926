/*
 * Lays out one compared figure as a label with a badge, a line of values below and an optional
 * note under that. All labels are created with their text in the constructor; only the note can
 * change later, so new values, units or language need a new row. The change appears in the values
 * line only when it is known and not zero, and the text accessors read back what the labels hold.
 */
#include "delta_row.h"

#include "l10n/compare_texts.h"
#include "l10n/figure_texts.h"
#include "ui/controls/delta_pill.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

namespace {

constexpr int rowPadding = 6;

// Plain text format keeps Qt from taking a label or note that looks like markup as rich text.
QLabel* text(QWidget* parent, const QString& content, double size, const QColor& colour,
             QFont::Weight weight = QFont::Normal)
{
    auto* label = new QLabel(content, parent);
    label->setFont(ThemeFonts::text(size, weight));
    label->setTextFormat(Qt::PlainText);
    setTextColour(*label, colour);
    return label;
}

} // namespace

DeltaRow::DeltaRow(const S& s, const DisplayUnits& units, const FigureDelta& delta, QWidget* parent)
    : QWidget(parent), m_label(text(this, figureLabelOf(s, delta.key, delta.labelArgs, delta.label),
                                    13, ThemeColors::textBright())),
      m_pill(new DeltaPill(s, delta.verdict(), pillLabel(s, delta, units), this)),
      m_valueA(text(this, deltaDisplayA(s, units, delta), 12.5, ThemeColors::textMuted())),
      m_arrow(text(this, QStringLiteral("→"), 12.5, ThemeColors::textDimmed())),
      m_valueB(text(this, deltaDisplayB(s, units, delta), 12.5, ThemeColors::textBright(),
                    QFont::DemiBold)),
      m_change(text(this, {}, 12, ThemeColors::textDimmed())),
      m_note(text(this, {}, 11.5, ThemeColors::textMuted()))
{
    m_note->setWordWrap(true);
    // Rows start without a note; setNote() shows the line once there is text.
    m_note->hide();
    m_label->setWordWrap(true);
    // A change of exactly nothing says no more than the two equal values before it.
    if (const std::optional<QString> change = deltaChangeText(s, units, delta);
        change && delta.change() != 0.0)
        m_change->setText(QLatin1Char('(') + *change + QLatin1Char(')'));
    // Hidden when empty, so the layout leaves no gap for it. Going from 1200 g to 1200 g shows
    // just the two values.
    m_change->setVisible(!m_change->text().isEmpty());

    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    // The label takes all spare width and may wrap; the badge keeps its size and stays level with
    // the first line.
    top->addWidget(m_label, 1);
    top->addWidget(m_pill, 0, Qt::AlignTop);

    auto* values = new QHBoxLayout;
    values->setSpacing(6);
    values->addWidget(m_valueA);
    values->addWidget(m_arrow);
    values->addWidget(m_valueB);
    values->addWidget(m_change);
    // The stretch takes the leftover width, keeping the values together at the left.
    values->addStretch(1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, rowPadding, 0, rowPadding);
    column->setSpacing(4);
    column->addLayout(top);
    column->addLayout(values);
    column->addWidget(m_note);
}

void DeltaRow::setNote(const QString& note)
{
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
}

QString DeltaRow::note() const
{
    return m_note->text();
}

// Tries the relative change first because it compares across units. Unlike the values line, it
// does not leave out a change of zero, so the badge still has a text for equal values.
QString DeltaRow::pillLabel(const S& s, const FigureDelta& delta, const DisplayUnits& units)
{
    if (const std::optional<QString> relative = delta.relativeText())
        return *relative;
    if (const std::optional<QString> change = deltaChangeText(s, units, delta))
        return *change;
    return compareNoReading(s);
}

QString DeltaRow::label() const
{
    return m_label->text();
}

QString DeltaRow::values() const
{
    QString line =
        m_valueA->text() + QLatin1Char(' ') + m_arrow->text() + QLatin1Char(' ') + m_valueB->text();
    // The change label already carries its brackets, so only a space is added; when it is empty
    // the line ends at the compared value.
    if (!m_change->text().isEmpty())
        line += QLatin1Char(' ') + m_change->text();
    return line;
}

} // namespace corvane
