#pragma once

#include "domain/analyze_mode.h"

#include <map>

#include <QList>
#include <QWidget>

class QGridLayout;

namespace corvane {

class AppState;
class ParamField;
class ProgramParamsModel;
class S;

// The parameters of the program picked in the application state, one field each. What the
// operator typed is kept per kind and parameter for the grid's life, so switching kinds and
// back shows the same text, accepted or not. Each edit goes to the state through the
// parameters model: a usable value is stored, anything else marks the parameter rejected and
// its error shows under the field.
class ParamGrid : public QWidget {
    Q_OBJECT

public:
    static constexpr int fieldWidth = 180;
    static constexpr int gap = 12;
    static constexpr int maxColumns = 4;

    explicit ParamGrid(AppState& state, QWidget* parent = nullptr);
    ~ParamGrid() override;

    void retranslate(const S& s);
    // Every parameter of the kind back to its default, its text too, and no errors left.
    void resetDefaults();

    const QList<ParamField*>& fields() const { return m_fields; }
    // The field of `key` for the kind on show, or none.
    ParamField* field(const QString& key) const;
    int columns() const { return m_columns; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void refreshFields();
    void arrange(int width, bool force);
    QString slotOf(int row) const;

    AppState& m_state;
    ProgramParamsModel* m_model;
    QGridLayout* m_grid;
    QList<ParamField*> m_fields;
    // The text of every field shown so far, by kind name + "." + parameter key.
    std::map<QString, QString> m_texts;
    AnalyzeMode m_mode;
    const S* m_s = nullptr;
    int m_columns = 0;
};

} // namespace corvane
