#pragma once

#include "ui/controls/section_card.h"

class QLabel;
class QLineEdit;

namespace corvane {

class LengthCapHint;
struct WindowContext;

// What the operator calls this test: one field, stored (trimmed) in the state with each edit,
// with an optional line on what the name is for. The field takes as much as a report's file
// name can hold whole, and says so when it is full.
class TestNameCard : public SectionCard {
    Q_OBJECT

public:
    TestNameCard(WindowContext& context, bool explained, QWidget* parent = nullptr);

    // Takes the state's name again, unless the operator is typing in the field.
    void syncFromState();
    QLineEdit& field() const { return *m_field; }
    QLabel* explanation() const { return m_explanation; }
    const LengthCapHint& capHint() const { return *m_capHint; }

private:
    void retranslate();

    WindowContext& m_context;
    QLabel* m_label;
    QLineEdit* m_field;
    LengthCapHint* m_capHint;
    QLabel* m_explanation = nullptr;
};

} // namespace corvane
