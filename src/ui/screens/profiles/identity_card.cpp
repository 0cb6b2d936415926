/*
 * Edits a profile's name and reverse setting without storing either as a profile. The owner pushes
 * values in through set(), and operator edits go out as nameEdited and reverseToggled. Signals are
 * blocked while values are pushed in, so a refresh isn't mistaken for an edit. The counter and the
 * line under the checkbox are kept up to date on both paths.
 */
#include "identity_card.h"

#include "active_pill.h"
#include "domain/motor_profile.h"
#include "l10n/profiles_screen_texts.h"
#include "name_limit.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace corvane {

IdentityCard::IdentityCard(QWidget* parent)
    : SectionCard(parent), m_pill(new ActivePill), m_label(new QLabel), m_name(new QLineEdit),
      m_helper(new QLabel), m_counter(new QLabel), m_reverse(new QCheckBox),
      m_reverseLine(new QLabel)
{
    setTrailing(m_pill);
    m_label->setFont(ThemeFonts::text(12.5, QFont::DemiBold));
    setTextColour(*m_label, ThemeColors::textBright());
    m_label->setBuddy(m_name);
    m_name->setFont(ThemeFonts::text(13.5));
    m_name->setValidator(new NameLimit(m_name));
    for (QLabel* line : {m_helper, m_counter, m_reverseLine}) {
        line->setFont(ThemeFonts::text(11.5));
        line->setTextFormat(Qt::PlainText);
        setTextColour(*line, ThemeColors::textMuted());
    }
    m_helper->setWordWrap(true);
    m_reverseLine->setWordWrap(true);
    m_counter->setAlignment(Qt::AlignRight | Qt::AlignTop);

    auto* helperRow = new QHBoxLayout;
    helperRow->setContentsMargins(0, 0, 0, 0);
    helperRow->setSpacing(8);
    helperRow->addWidget(m_helper, 1);
    helperRow->addWidget(m_counter, 0, Qt::AlignTop);
    body()->setSpacing(4);
    body()->addWidget(m_label);
    body()->addWidget(m_name);
    body()->addLayout(helperRow);
    body()->addSpacing(10);
    body()->addWidget(m_reverse);
    body()->addWidget(m_reverseLine);

    // textEdited comes from typing and not from setText(), so only the operator's changes are
    // passed on.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) {
        showCounter();
        emit nameEdited(text);
    });
    // Unlike textEdited, toggled also fires on setChecked(), which is why set() blocks it.
    connect(m_reverse, &QCheckBox::toggled, this, [this](bool on) {
        if (m_s)
            m_reverseLine->setText(
                profilesText(*m_s, on ? ProfilesText::reverseOn : ProfilesText::reverseOff));
        emit reverseToggled(on);
    });
}

void IdentityCard::set(const S& s, bool isNew, bool active, const QString& name, bool reverse)
{
    // Kept as a pointer for the texts renewed between calls, so the catalogue must outlive its use
    // here. It is null until the first set().
    m_s = &s;
    setTitle(profilesText(s, isNew ? ProfilesText::identityNew : ProfilesText::identityTitle));
    setSubtitle(profilesText(s, ProfilesText::identitySubtitle));
    m_pill->setCatalogue(s);
    m_pill->setVisible(active);
    m_label->setText(profilesText(s, ProfilesText::name));
    m_name->setAccessibleName(profilesText(s, ProfilesText::name));
    m_helper->setText(profilesText(s, ProfilesText::nameHelper));
    // Setting the text moves the cursor to the end. Skipping an equal name lets the operator go on
    // typing mid-word when an edit comes back through set().
    if (m_name->text() != name) {
        // A name read from a file or a bench may break the editor's rule; it is shown as it is.
        const QSignalBlocker blocker(m_name);
        m_name->setText(name);
    }
    m_reverse->setText(profilesText(s, ProfilesText::reverse));
    {
        const QSignalBlocker blocker(m_reverse);
        m_reverse->setChecked(reverse);
    }
    // Written here because the blocked toggle signal won't do it.
    m_reverseLine->setText(
        profilesText(s, reverse ? ProfilesText::reverseOn : ProfilesText::reverseOff));
    showCounter();
}

QString IdentityCard::helperText() const
{
    return m_helper->text();
}

QString IdentityCard::counterText() const
{
    return m_counter->text();
}

QString IdentityCard::reverseLine() const
{
    return m_reverseLine->text();
}

// Asks whether the pill itself was hidden; isVisible() would also be false while a parent isn't
// shown.
bool IdentityCard::showsActive() const
{
    return !m_pill->isHidden();
}

void IdentityCard::showCounter()
{
    if (!m_s)
        return;
    // The limit is in bytes, not characters, so the count can exceed the number of letters. A name
    // exactly at the limit stays muted; one byte more turns the counter to the warning colour.
    const qsizetype bytes = MotorProfile::nameBytes(m_name->text());
    m_counter->setText(profileNameCounter(*m_s, bytes, MotorProfile::nameByteLimit));
    setTextColour(*m_counter, bytes > MotorProfile::nameByteLimit ? ThemeColors::warning()
                                                                  : ThemeColors::textMuted());
}

} // namespace corvane
