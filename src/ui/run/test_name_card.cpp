/*
 * Ties a text field to one of two test names in the state, picked once by m_names. Typing goes
 * through setStateName() to the state; syncFromState() carries changes the other way. The two do
 * not feed each other, because the field is written to with setText(), which does not emit
 * textEdited.
 */
#include "test_name_card.h"

#include "domain/report_naming.h"
#include "l10n/run_control_texts.h"
#include "state/app_state.h"
#include "ui/controls/length_cap_hint.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace corvane {

TestNameCard::TestNameCard(WindowContext& context, Names names, QWidget* parent)
    : SectionCard(parent), m_context(context), m_names(names), m_label(new QLabel),
      m_field(new QLineEdit),
      m_capHint(new LengthCapHint(*m_field, ReportNaming::maxTestNameLength, *this))
{
    m_label->setBuddy(m_field);
    m_field->setClearButtonEnabled(true);
    body()->setSpacing(6);
    body()->addWidget(m_label);
    body()->addWidget(m_field);
    body()->addWidget(m_capHint);
    if (names == Names::program) {
        m_explanation = new QLabel;
        m_explanation->setWordWrap(true);
        m_explanation->setForegroundRole(QPalette::PlaceholderText);
        body()->addWidget(m_explanation);
    }
    m_field->setText(stateName());
    connect(m_field, &QLineEdit::textEdited, this,
            [this](const QString& text) { setStateName(text.trimmed()); });
    connect(&context.language, &WindowLanguage::changed, this, &TestNameCard::retranslate);
    retranslate();
}

void TestNameCard::syncFromState()
{
    // While typing, the field holds spaces the state trims away: leave the operator's text.
    if (m_field->hasFocus())
        return;
    // Compared trimmed, so spaces left at the ends of the field do not count as a difference and
    // the text is not reset for them.
    if (m_field->text().trimmed() != stateName())
        m_field->setText(stateName());
}

const QString& TestNameCard::stateName() const
{
    const AppState& state = m_context.state;
    // Has to pick the same name as setStateName(), or the card would show one and store the other.
    return m_names == Names::program ? state.testName() : state.manualTestName();
}

void TestNameCard::setStateName(const QString& name)
{
    AppState& state = m_context.state;
    if (m_names == Names::program)
        state.setTestName(name);
    else
        state.setManualTestName(name);
}

void TestNameCard::retranslate()
{
    const S& s = m_context.language.s();
    setTitle(testNameCardTitle(s));
    m_label->setText(testNameLabel(s));
    m_field->setPlaceholderText(testNameHint(s));
    m_capHint->setText(testNameAtCap(s, ReportNaming::maxTestNameLength));
    // Only the program's card has an explanation; for a manual session the pointer stays null.
    if (m_explanation)
        m_explanation->setText(testNameExplanation(s));
}

} // namespace corvane
