/*
 * Lays the program kinds out as a grid of options and shows the selected kind's description under
 * a toggle. A click puts the marks back to the current selection and emits chosen; the owner
 * answers by calling setSelected, which moves the mark and rewrites the details. Resizing passes
 * through arrange, which rebuilds the grid when the column count or the compact form changes.
 * Texts appear once retranslate has supplied the language.
 */
#include "procedure_picker.h"

#include "l10n/program_screen_texts.h"
#include "l10n/program_texts.h"
#include "procedure_option.h"
#include "ui/controls/focus_order.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <algorithm>

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace corvane {

ProcedurePicker::ProcedurePicker(QWidget* parent)
    : QWidget(parent), m_grid(new QGridLayout), m_details(new QPushButton(this)),
      m_description(new QLabel(this))
{
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(gap);
    for (const AnalyzeMode mode : programModes) {
        auto* option = new ProcedureOption(mode, this);
        m_options << option;
        connect(option, &QAbstractButton::clicked, this, [this, mode] {
            // A click toggles a checkable button: the mark follows the state, not the click.
            setSelected(m_selected);
            emit chosen(mode);
        });
    }

    m_details->setFlat(true);
    m_details->setCursor(Qt::PointingHandCursor);
    m_details->setFont(ThemeFonts::text(12.5, QFont::DemiBold));
    // The accent itself is too dark to read on a card; its text colour is not.
    setTextColour(*m_details, ThemeColors::accentText());
    // The options were made after the details button, which reads after them.
    QList<QWidget*> order(m_options.cbegin(), m_options.cend());
    order.append(m_details);
    setReadingOrder(order);
    connect(m_details, &QPushButton::clicked, this, [this] {
        m_detailsShown = !m_detailsShown;
        updateDetails();
    });
    m_description->setWordWrap(true);
    m_description->setTextFormat(Qt::PlainText);
    m_description->setFont(ThemeFonts::text(12.5));
    setTextColour(*m_description, ThemeColors::textMuted());

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addLayout(m_grid);
    auto* detailsRow = new QHBoxLayout;
    detailsRow->setContentsMargins(0, 0, 0, 0);
    detailsRow->addWidget(m_details);
    detailsRow->addStretch(1);
    column->addLayout(detailsRow);
    column->addWidget(m_description);
    // Gives the grid a first arrangement before any resize: 480 is below compactBelow, so it
    // starts compact with (480 + 8) / 158 = 3 columns.
    arrange(fullOptionWidth * 2);
    setSelected(m_selected);
}

int ProcedurePicker::columnsAt(int width)
{
    const int option = width < compactBelow ? compactOptionWidth : fullOptionWidth;
    // n columns take n options and n - 1 gaps, so one gap is added to the width before dividing.
    // At 488 this gives 496 / 248 = 2 full columns, at 487 it gives 495 / 158 = 3 compact ones. A
    // width too small for one option still gets one column, which also keeps arrange from dividing
    // by zero.
    return std::clamp((width + gap) / (option + gap), 1, maxColumns);
}

ProcedureOption* ProcedurePicker::option(AnalyzeMode mode) const
{
    for (ProcedureOption* option : m_options) {
        if (option->mode() == mode)
            return option;
    }
    return nullptr;
}

void ProcedurePicker::setSelected(AnalyzeMode mode)
{
    m_selected = mode;
    // setChecked does not emit clicked, so marking the options from here cannot raise chosen
    // again.
    for (ProcedureOption* option : std::as_const(m_options))
        option->setChecked(option->mode() == mode);
    updateDetails();
}

void ProcedurePicker::retranslate(const S& s)
{
    // Kept as a pointer for later updates of the details, so the texts must outlive their use
    // here.
    m_s = &s;
    for (ProcedureOption* option : std::as_const(m_options))
        option->setTexts(procedureTitle(s, option->mode()), procedureSummary(s, option->mode()));
    updateDetails();
}

void ProcedurePicker::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange(event->size().width());
}

void ProcedurePicker::arrange(int width)
{
    const bool compact = width < compactBelow;
    const int columns = columnsAt(width);
    // Most resize steps change neither value. The column count starts at 0, so the constructor's
    // call gets past this check.
    if (compact == m_compact && columns == m_columns)
        return;
    m_compact = compact;
    m_columns = columns;
    for (ProcedureOption* option : std::as_const(m_options))
        m_grid->removeWidget(option);
    // Columns no longer in use go back to a stretch of 0; otherwise they would keep a share of the
    // width while empty.
    for (int column = 0; column < maxColumns; ++column)
        m_grid->setColumnStretch(column, column < columns ? 1 : 0);
    for (int index = 0; index < m_options.size(); ++index) {
        m_options[index]->setCompact(compact);
        // Fills row by row: with three columns, index 5 lands in row 1, column 2.
        m_grid->addWidget(m_options[index], index / columns, index % columns);
    }
}

void ProcedurePicker::updateDetails()
{
    // The constructor gets here through setSelected before any language is set.
    if (!m_s)
        return;
    m_details->setText(m_detailsShown ? programHideDetails(*m_s)
                                      : programShowDetails(*m_s, procedureTitle(*m_s, m_selected)));
    m_description->setText(procedureDescription(*m_s, m_selected));
    m_description->setVisible(m_detailsShown);
}

} // namespace corvane
