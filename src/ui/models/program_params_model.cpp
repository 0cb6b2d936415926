/*
 * Presents the parameters of the state's current program as editable rows and passes typed text on
 * to the state. Values and rejections live in the state; the model itself holds the mode its rows
 * were built for and the texts that failed validation. setData validates the text, then stores
 * either a value or a rejection, and the state's programSettingsChanged signal leads to
 * onSettingsChanged, which drops outdated texts and refreshes or resets the rows. data puts state,
 * kept text and catalogue together on each read.
 */
#include "program_params_model.h"

#include "domain/json.h"
#include "domain/procedure_spec.h"
#include "l10n/program_texts.h"
#include "l10n/report_texts.h"
#include "l10n/s.h"
#include "state/app_state.h"

#include <algorithm>

namespace corvane {

namespace {

QString valueText(const WireNumber& value)
{
    if (value.isInteger())
        return QString::number(value.toInt());
    // The shortest text that reads back as the same real, with ".0" on a whole one.
    return QString::fromStdString(Json(value.toDouble()).dump());
}

} // namespace

ProgramParamsModel::ProgramParamsModel(AppState& state, QObject* parent)
    : QAbstractListModel(parent), m_state(state), m_s(&S::english()), m_mode(state.mode()),
      m_rows(int(state.procedureSpec().params.size()))
{
    connect(&m_state, &AppState::programSettingsChanged, this,
            &ProgramParamsModel::onSettingsChanged);
}

int ProgramParamsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

const ProcedureParam& ProgramParamsModel::paramAt(int row) const
{
    // Goes by m_mode, not the state's mode, so between a mode change and the reset that announces
    // it the rows still match what views were told.
    return ProcedureSpec::of(m_mode).params[size_t(row)];
}

bool ProgramParamsModel::rejected(const QString& key) const
{
    const std::vector<ProcedureIssue> issues = m_state.procedureIssues();
    return std::any_of(issues.cbegin(), issues.cend(), [&key](const ProcedureIssue& issue) {
        return issue.code == ProcedureIssue::checkField && issue.param && issue.param->key == key;
    });
}

QVariant ProgramParamsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ProcedureParam& param = paramAt(index.row());
    const auto typed = [&]() -> std::optional<QString> {
        const auto kind = m_typed.find(m_mode);
        if (kind == m_typed.end())
            return std::nullopt;
        const auto text = kind->second.find(param.key);
        if (text == kind->second.end())
            return std::nullopt;
        return text->second;
    };
    const auto stored = [&] {
        // A key the state has no value for reads as the parameter's default.
        return m_state.procedureParams().value(param.key).value_or(param.defaultValue);
    };
    switch (role) {
    case Qt::DisplayRole:
        return paramLabel(*m_s, param);
    case Qt::EditRole:
        // Rejected text is shown back as it was typed; when no text was kept for the field, the
        // stored value is shown instead.
        return rejected(param.key) ? typed().value_or(valueText(stored())) : valueText(stored());
    case KeyRole:
        return param.key;
    case UnitRole:
        return paramUnit(*m_s, param.unit);
    case MinRole:
        return param.min;
    case MaxRole:
        return param.max;
    case IntegerRole:
        return param.integer;
    case DefaultRole:
        return param.defaultValue.toDouble();
    case ValueRole:
        return stored().toDouble();
    case ValueTextRole:
        return valueText(stored());
    case ErrorRole: {
        if (!rejected(param.key))
            return {};
        // The text is validated again on each read, so the error is worded by whichever catalogue
        // is set now.
        if (const std::optional<QString> text = typed()) {
            if (const std::optional<QString> error = paramError(*m_s, param, *text))
                return *error;
        }
        // Rejected without text typed here (or text that reads well in this language after
        // all): name the field, as the program's issue list does.
        return procedureIssueText(*m_s, ProcedureIssue{ProcedureIssue::checkField, param});
    }
    default:
        return {};
    }
}

bool ProgramParamsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    const ProcedureParam& param = paramAt(index.row());
    const QString text = value.toString();
    // validate returns something only when the text is refused. The text is kept before
    // rejectParam runs, so an update the state sends from there already finds it in m_typed.
    if (param.validate(text)) {
        m_typed[m_mode][param.key] = text;
        m_state.rejectParam(param.key);
        // The state does not notify when the field was already rejected: the text changed.
        emit dataChanged(index, index);
    } else {
        m_typed[m_mode].erase(param.key);
        m_state.setParam(param.key, param.parse(text));
    }
    // Refused text counts as handled too, since the row goes on to show it with its error.
    return true;
}

Qt::ItemFlags ProgramParamsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return QAbstractListModel::flags(index) | Qt::ItemIsEditable | Qt::ItemNeverHasChildren;
}

QHash<int, QByteArray> ProgramParamsModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(KeyRole, "key");
    names.insert(UnitRole, "unit");
    names.insert(MinRole, "min");
    names.insert(MaxRole, "max");
    names.insert(IntegerRole, "integer");
    names.insert(DefaultRole, "defaultValue");
    names.insert(ValueRole, "value");
    names.insert(ValueTextRole, "valueText");
    names.insert(ErrorRole, "error");
    return names;
}

void ProgramParamsModel::setCatalogue(const S& s)
{
    // Only the pointer is kept, so the catalogue has to outlive the model or be replaced first.
    m_s = &s;
    if (m_rows > 0)
        emit dataChanged(index(0), index(m_rows - 1), {Qt::DisplayRole, UnitRole, ErrorRole});
}

void ProgramParamsModel::onSettingsChanged()
{
    // Text kept for a field the state no longer holds as rejected (reset, or accepted from
    // elsewhere) has nothing left to explain.
    for (auto& [mode, typed] : m_typed) {
        // rejected() matches by key against the state's present issues, so texts under other modes
        // are left until their own mode is current.
        if (mode != m_state.mode())
            continue;
        std::erase_if(typed, [this](const auto& entry) { return !rejected(entry.first); });
    }
    if (m_state.mode() != m_mode) {
        // Mode and row count change together inside the reset, so views don't pair one program's
        // count with another's parameters.
        beginResetModel();
        m_mode = m_state.mode();
        m_rows = int(ProcedureSpec::of(m_mode).params.size());
        endResetModel();
        return;
    }
    if (m_rows > 0)
        emit dataChanged(index(0), index(m_rows - 1));
}

} // namespace corvane
