#pragma once

#include "ui/controls/section_card.h"

class QLabel;
class QLineEdit;

namespace corvane {

class LengthCapHint;
struct WindowContext;

// What the operator calls this test: one field, stored (trimmed) in the state with each edit.
// Programs and manual sessions are named apart, so a name typed for one never names the
// other's report; the program's card says what the name is for. The field takes as much as a
// report's file name can hold whole, and says so when it is full.
class TestNameCard : public SectionCard {
    Q_OBJECT

public:
    enum class Names { program, manualSession };

    TestNameCard(WindowContext& context, Names names, QWidget* parent = nullptr);

    // Takes the state's name again, unless the operator is typing in the field.
    void syncFromState();
    QLineEdit& field() const { return *m_field; }
    QLabel* explanation() const { return m_explanation; }
    const LengthCapHint& capHint() const { return *m_capHint; }

private:
    void retranslate();
    const QString& stateName() const;
    void setStateName(const QString& name);

    WindowContext& m_context;
    Names m_names;
    QLabel* m_label;
    QLineEdit* m_field;
    LengthCapHint* m_capHint;
    QLabel* m_explanation = nullptr;
};

} // namespace corvane
