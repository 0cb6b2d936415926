#pragma once

#include "state/archive_location.h"
#include "state/archive_status.h"
#include "ui/controls/section_card.h"

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace corvane {

class ActionNote;
class LanguageOption;
class S;

// Where the archive lives: a file on this computer (the default) or a lab's shared server,
// named by host, port, database and user, with or without TLS required. No password field:
// the server's own password or service file supplies it. Below, how the archive stands.
// Choosing this computer takes effect at once; a server once its fields are filled in and
// the operator says so.
class ArchiveCard : public SectionCard {
    Q_OBJECT

public:
    struct Content {
        ArchiveLocation location;
        // Where "On this computer" keeps it.
        ArchiveLocation onThisComputer;
        ArchiveStatus status;
    };

    explicit ArchiveCard(QWidget* parent = nullptr);

    void present(const S& s, const Content& content);

    LanguageOption& thisComputerOption() const { return *m_thisComputer; }
    LanguageOption& serverOption() const { return *m_server; }
    QLineEdit& hostField() const { return *m_host; }
    QSpinBox& portField() const { return *m_port; }
    QLineEdit& databaseField() const { return *m_database; }
    QLineEdit& userField() const { return *m_user; }
    QCheckBox& tlsBox() const { return *m_tls; }
    QPushButton& useServerButton() const { return *m_useServer; }
    QPushButton& checkButton() const { return *m_check; }
    bool serverFormShown() const;
    const ActionNote& stateNote() const { return *m_state; }
    // Says what the server still needs; hidden while nothing is missing.
    const QLabel& formProblem() const { return *m_problem; }

signals:
    void locationChosen(const ArchiveLocation& where);
    void checkAsked();

private:
    void showServerForm(bool shown);
    void useServer();
    void fillServerFields(const ArchiveLocation& where);

    std::optional<ArchiveLocation> m_shown;
    ArchiveLocation m_onThisComputer;
    LanguageOption* m_thisComputer;
    LanguageOption* m_server;
    QWidget* m_serverForm;
    QLabel* m_hostLabel;
    QLineEdit* m_host;
    QLabel* m_portLabel;
    QSpinBox* m_port;
    QLabel* m_databaseLabel;
    QLineEdit* m_database;
    QLabel* m_userLabel;
    QLineEdit* m_user;
    QCheckBox* m_tls;
    ActionNote* m_passwordNote;
    QLabel* m_problem;
    QPushButton* m_useServer;
    ActionNote* m_state;
    QPushButton* m_check;
};

} // namespace corvane
