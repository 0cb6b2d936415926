/*
 * Builds one field per row of the parameters model and lays the fields out in as many columns as
 * the width allows. A model reset rebuilds the fields; a data change refreshes labels, units,
 * errors and hints but leaves the typed text alone. Typing goes from the field to the kept text
 * and then to the model. The position in m_fields is taken as the model row throughout, so the two
 * must stay in step.
 */
#include "param_grid.h"

#include "l10n/program_screen_texts.h"
#include "param_field.h"
#include "state/app_state.h"
#include "ui/models/program_params_model.h"

#include <algorithm>

#include <QGridLayout>
#include <QResizeEvent>

namespace corvane {

ParamGrid::ParamGrid(AppState& state, QWidget* parent)
    : QWidget(parent), m_state(state), m_model(new ProgramParamsModel(state, this)),
      m_grid(new QGridLayout(this)), m_mode(state.mode())
{
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(gap);
    m_grid->setVerticalSpacing(10);
    connect(m_model, &QAbstractItemModel::modelReset, this, &ParamGrid::rebuild);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &ParamGrid::refreshFields);
    rebuild();
}

ParamGrid::~ParamGrid() = default;

ParamField* ParamGrid::field(const QString& key) const
{
    for (int row = 0; row < m_fields.size(); ++row) {
        if (m_model->index(row).data(ProgramParamsModel::KeyRole).toString() == key)
            return m_fields[row];
    }
    return nullptr;
}

void ParamGrid::retranslate(const S& s)
{
    // The catalogue is kept by pointer, so it has to outlive its use here. The model gets it
    // before refreshFields, which reads the labels back from the model.
    m_s = &s;
    m_model->setCatalogue(s);
    refreshFields();
}

void ParamGrid::resetDefaults()
{
    m_state.resetProcedureParams();
    for (int row = 0; row < m_fields.size(); ++row) {
        const QString text = m_model->index(row).data(ProgramParamsModel::ValueTextRole).toString();
        // The kept text is overwritten as well, or the next rebuild would bring the old text back.
        m_texts[slotOf(row)] = text;
        m_fields[row]->setText(text);
    }
    refreshFields();
}

QString ParamGrid::slotOf(int row) const
{
    return analyzeModeName(m_mode) + QLatin1Char('.') +
           m_model->index(row).data(ProgramParamsModel::KeyRole).toString();
}

void ParamGrid::rebuild()
{
    qDeleteAll(m_fields);
    m_fields.clear();
    // Set before the loop because slotOf builds its keys from m_mode; a stale kind would look up
    // another kind's texts.
    m_mode = m_state.mode();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        auto* field = new ParamField(this);
        const QModelIndex index = m_model->index(row);
        field->setWholeNumbers(index.data(ProgramParamsModel::IntegerRole).toBool());
        const QString slot = slotOf(row);
        // A slot seen for the first time starts from the value the state holds.
        const auto [kept, fresh] =
            m_texts.try_emplace(slot, index.data(ProgramParamsModel::ValueTextRole).toString());
        Q_UNUSED(fresh)
        field->setText(kept->second);
        connect(field, &ParamField::edited, this, [this, row](const QString& text) {
            m_texts[slotOf(row)] = text;
            m_model->setData(m_model->index(row), text);
        });
        m_fields << field;
    }
    // Forced because the new fields need placing even when the column count has not changed.
    arrange(width(), true);
    refreshFields();
}

void ParamGrid::refreshFields()
{
    for (int row = 0; row < m_fields.size(); ++row) {
        const QModelIndex index = m_model->index(row);
        ParamField* field = m_fields[row];
        field->setLabel(index.data(Qt::DisplayRole).toString());
        field->setUnit(index.data(ProgramParamsModel::UnitRole).toString());
        field->setError(index.data(ProgramParamsModel::ErrorRole).toString());
        if (m_s) {
            field->setRangeHint(programRangeHint(*m_s,
                                                 index.data(ProgramParamsModel::MinRole).toDouble(),
                                                 index.data(ProgramParamsModel::MaxRole).toInt()));
        }
    }
}

void ParamGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange(event->size().width(), false);
}

void ParamGrid::arrange(int width, bool force)
{
    // The last column has no gap after it, so one gap is added to the width: 600 gives 612 / 192 =
    // 3 columns, 756 gives 768 / 192 = 4. The lower bound keeps the divisions below valid at width
    // 0.
    const int columns = std::clamp((width + gap) / (fieldWidth + gap), 1, maxColumns);
    if (columns == m_columns && !force)
        return;
    m_columns = columns;
    for (ParamField* field : std::as_const(m_fields))
        m_grid->removeWidget(field);
    // Runs over maxColumns rather than columns, so that a column no longer in use gives up its
    // stretch.
    for (int column = 0; column < maxColumns; ++column)
        m_grid->setColumnStretch(column, column < columns ? 1 : 0);
    for (int index = 0; index < m_fields.size(); ++index)
        m_grid->addWidget(m_fields[index], index / columns, index % columns);
}

} // namespace corvane
