#pragma once

#include "domain/analyze_mode.h"

#include <map>

#include <QAbstractListModel>
#include <QString>

namespace corvane {

class AppState;
class S;
struct ProcedureParam;

// The setup fields of the program picked in the application state, one row per parameter
// of its catalogue entry, in the catalogue's order. Editing a row with text validates it:
// an accepted value is stored in the state, a rejected one is marked there (the program
// cannot start) and its error shown on the row until an accepted value replaces it.
class ProgramParamsModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        UnitRole,      // "%", "s" (in the catalogue's language) or empty
        MinRole,       // double
        MaxRole,       // int
        IntegerRole,   // bool: whole numbers only
        DefaultRole,   // double
        ValueRole,     // double: the value stored in the state
        ValueTextRole, // the stored value as it prints: "5.0" for a real, "5" for an integer
        ErrorRole,     // the row's error in the catalogue's language; invalid when none
    };

    // Display: the parameter's label. Edit: the text last typed when it was rejected, else
    // the stored value's text; setData with Qt::EditRole takes typed text.
    explicit ProgramParamsModel(AppState& state, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Texts follow this catalogue from now on.
    void setCatalogue(const S& s);

private:
    void onSettingsChanged();
    const ProcedureParam& paramAt(int row) const;
    bool rejected(const QString& key) const;

    AppState& m_state;
    const S* m_s;
    AnalyzeMode m_mode;
    int m_rows;
    // The rejected text of each field, by program kind and key, while the state still holds
    // the field as rejected.
    std::map<AnalyzeMode, std::map<QString, QString>> m_typed;
};

} // namespace corvane
