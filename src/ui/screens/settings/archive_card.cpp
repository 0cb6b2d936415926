/*
 * Offers two places for the archive and reports the chosen one through locationChosen; the card
 * itself stores nothing but what it was last shown. Picking this computer emits at once, while
 * picking the server only opens a form whose button emits after useServer() finds the fields
 * complete. present() refreshes the texts and the state note on each call, but moves the selection
 * and refills the form only when the location differs from the last one shown.
 */
#include "archive_card.h"

#include "archive_state_text.h"
#include "l10n/archive_window_texts.h"
#include "language_option.h"
#include "ui/controls/action_note.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace corvane {

namespace {

QLineEdit* archiveServerField(QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setClearButtonEnabled(true);
    return field;
}

} // namespace

ArchiveCard::ArchiveCard(QWidget* parent)
    : SectionCard(parent), m_serverForm(new QWidget(this)), m_hostLabel(new QLabel),
      m_host(archiveServerField(m_serverForm)), m_portLabel(new QLabel), m_port(new QSpinBox),
      m_databaseLabel(new QLabel), m_database(archiveServerField(m_serverForm)),
      m_userLabel(new QLabel), m_user(archiveServerField(m_serverForm)), m_tls(new QCheckBox),
      m_passwordNote(new ActionNote(NoteTone::info, QString())), m_problem(new QLabel),
      m_useServer(new QPushButton), m_state(new ActionNote(NoteTone::info, QString())),
      m_check(new QPushButton)
{
    // One parent for the two rows: that is what makes them exclusive.
    auto* rows = new QWidget(this);
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    m_thisComputer = new LanguageOption(rows);
    m_server = new LanguageOption(rows);
    column->addWidget(m_thisComputer);
    column->addWidget(m_server);

    m_port->setRange(1, 65535);
    // A default-constructed location supplies the starting port, so the default is kept in one
    // place.
    m_port->setValue(ArchiveLocation().port);
    auto* form = new QFormLayout(m_serverForm);
    form->setContentsMargins(0, 4, 0, 0);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form->addRow(m_hostLabel, m_host);
    form->addRow(m_portLabel, m_port);
    form->addRow(m_databaseLabel, m_database);
    form->addRow(m_userLabel, m_user);
    form->addRow(m_tls);
    form->addRow(m_passwordNote);
    form->addRow(m_problem);
    form->addRow(m_useServer);
    m_problem->setWordWrap(true);
    m_problem->setForegroundRole(QPalette::PlaceholderText);
    m_problem->hide();
    m_useServer->setProperty("accent", true);

    auto* stateRow = new QHBoxLayout;
    stateRow->addWidget(m_state, 1);
    stateRow->addWidget(m_check, 0, Qt::AlignTop);
    m_check->setProperty("flat", true);

    body()->setSpacing(10);
    body()->addWidget(rows);
    body()->addWidget(m_serverForm);
    body()->addLayout(stateRow);
    m_serverForm->hide();

    // What is emitted is the location handed over by the last present(), so the card must have
    // been presented before this row can be clicked meaningfully.
    connect(m_thisComputer, &LanguageOption::clicked, this, [this] {
        showServerForm(false);
        emit locationChosen(m_onThisComputer);
    });
    // Nothing is emitted yet: the archive stays where it is until the form is confirmed.
    connect(m_server, &LanguageOption::clicked, this, [this] { showServerForm(true); });
    connect(m_useServer, &QPushButton::clicked, this, &ArchiveCard::useServer);
    connect(m_check, &QPushButton::clicked, this, &ArchiveCard::checkAsked);
}

// Asks whether the form itself was hidden, not whether it is on screen, so the answer holds even
// while the card's page is not showing.
bool ArchiveCard::serverFormShown() const
{
    return !m_serverForm->isHidden();
}

void ArchiveCard::present(const S& s, const Content& content)
{
    setTitle(archiveCardTitle(s));
    setSubtitle(archiveCardSubtitle(s));
    m_onThisComputer = content.onThisComputer;
    m_thisComputer->setTexts(archiveOnThisComputer(s),
                             archiveOnThisComputerNote(s, content.onThisComputer.sqlitePath));
    m_server->setTexts(archiveSharedServer(s), archiveSharedServerNote(s));
    m_hostLabel->setText(archiveHost(s));
    m_portLabel->setText(archivePort(s));
    m_databaseLabel->setText(archiveDatabase(s));
    m_userLabel->setText(archiveUser(s));
    m_tls->setText(archiveRequireTls(s));
    m_passwordNote->setText(archivePasswordNote(s));
    m_problem->setText(archiveServerIncomplete(s));
    m_useServer->setText(archiveUseServer(s));
    m_check->setText(archiveCheckNow(s));

    const ArchiveStateText state = archiveStateText(s, content.status);
    m_state->setTone(state.tone);
    m_state->setText(state.line());

    // A refresh leaves the operator's choice and typing alone; a location set anew (or the
    // first one shown) puts the card where it is.
    if (m_shown == content.location)
        return;
    // m_shown starts empty and so differs from any location, which makes the first call run
    // through to here. For a location on this computer the server fields are left as they are.
    m_shown = content.location;
    const bool onServer = content.location.kind == ArchiveLocation::Kind::postgresql;
    if (onServer)
        fillServerFields(content.location);
    (onServer ? m_server : m_thisComputer)->setChecked(true);
    showServerForm(onServer);
}

void ArchiveCard::fillServerFields(const ArchiveLocation& where)
{
    m_host->setText(where.host);
    m_port->setValue(where.port);
    m_database->setText(where.database);
    m_user->setText(where.user);
    m_tls->setChecked(where.requireTls);
}

// Closing the form also drops the complaint about missing fields, so it does not greet the
// operator when the form opens again.
void ArchiveCard::showServerForm(bool shown)
{
    m_serverForm->setVisible(shown);
    if (!shown)
        m_problem->hide();
}

// Host, database and user are trimmed before the check, so a database of two spaces counts as
// missing: the problem label shows and nothing is emitted. Port and TLS need no check, as the spin
// box keeps to 1 to 65535 and a check box has a value either way. m_shown is left alone here; it
// changes when present() brings the new location.
void ArchiveCard::useServer()
{
    ArchiveLocation where;
    where.kind = ArchiveLocation::Kind::postgresql;
    where.host = m_host->text().trimmed();
    where.port = m_port->value();
    where.database = m_database->text().trimmed();
    where.user = m_user->text().trimmed();
    where.requireTls = m_tls->isChecked();
    const bool complete =
        !where.host.isEmpty() && !where.database.isEmpty() && !where.user.isEmpty();
    m_problem->setVisible(!complete);
    if (complete)
        emit locationChosen(where);
}

} // namespace corvane
