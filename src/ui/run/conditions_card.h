#pragma once

#include "domain/test_conditions.h"
#include "ui/controls/section_card.h"

#include <array>

class QLabel;

namespace corvane {

class ParamField;
struct WindowContext;

// The air the next run is recorded in: temperature, pressure or the site's altitude, and
// humidity, each kept in the state as it is typed and remembered for the next session. A
// field may be left empty; one whose text is no value in its range says why and keeps no
// value. The temperature is typed and shown in the chosen unit and kept in °C. Programs and
// manual sessions share the conditions: it is the same room.
class ConditionsCard : public SectionCard {
    Q_OBJECT

public:
    explicit ConditionsCard(WindowContext& context, QWidget* parent = nullptr);

    // Takes the state's values again into every field the operator is not typing in.
    void syncFromState();
    ParamField& field(ConditionField which) const { return *m_fields.at(size_t(which)); }

private:
    void retranslate();
    const DisplayUnits& units() const;
    // What `text` in the field of `which` says, in the chosen units.
    ConditionEntry entryOf(ConditionField which, const QString& text) const;
    void take(ConditionField which, const QString& text);
    void showEntry(ConditionField which, const ConditionEntry& entry);

    WindowContext& m_context;
    QLabel* m_note;
    std::array<ParamField*, allConditionFields.size()> m_fields{};
};

} // namespace corvane
