#pragma once

#include "domain/firmware_image_doubt.h"
#include "ui/controls/section_card.h"

#include <optional>
#include <vector>

#include <QPointer>
#include <QString>
#include <qcoro/qcorotask.h>

class QLabel;
class QProgressBar;
class QPushButton;

namespace corvane {

class ActionNote;
class ControlCommand;
class ElidedLabel;
class FileDialogs;
class QuestionDialog;
struct WindowContext;

// Writes a new firmware image to the bench: picks the file, asks before writing, and follows
// the state's uploader from the first command to the bench's reboot or the failure. It shows
// one body per stage of the upload and keeps the update closed while anything else owns the
// bench (no link, the ESC bridged, a run recording, the motor armed).
class FirmwareUpdateCard : public SectionCard {
    Q_OBJECT

public:
    explicit FirmwareUpdateCard(WindowContext& context, QWidget* parent = nullptr);
    // A question still open is answered no first, so nothing is written for a card that went.
    ~FirmwareUpdateCard() override;

    // Where the card asks for the image; the desktop's own picker unless a test answers.
    void setFileDialogs(FileDialogs& dialogs) { m_dialogs = &dialogs; }

    // Opens the picker as the choose button does; does nothing while a choice is under way.
    void choose();

    // Why an update cannot start now, in the window's language; none when it can.
    std::optional<QString> blocker() const;
    bool choosing() const { return m_choosing; }
    // The confirmation while it is open.
    QuestionDialog* question() const { return m_question; }

    QLabel* idleText() const { return m_idleText; }
    QPushButton* chooseButton() const { return m_choose; }
    QLabel* blockerNote() const { return m_blockerText; }
    ElidedLabel* fileLine() const { return m_fileName; }
    QLabel* percentLine() const { return m_percent; }
    QProgressBar* progressBar() const { return m_progress; }
    QLabel* stageLine() const { return m_stageLine; }
    ActionNote* keepPoweredNote() const { return m_keepPowered; }
    QPushButton* stopButton() const { return m_stop; }
    ActionNote* doneNote() const { return m_doneNote; }
    QPushButton* doneButton() const { return m_done; }
    ActionNote* failureNote() const { return m_failureNote; }
    QLabel* failureText() const { return m_failureText; }
    QPushButton* tryAgainButton() const { return m_tryAgain; }
    QPushButton* dismissButton() const { return m_dismiss; }

private:
    QCoro::Task<void> chooseAndUpload();
    // The question before writing, with why the file may not be an image when it may not;
    // false when the operator declines or the card goes.
    QCoro::Task<bool> confirm(QString fileName, qint64 size,
                              std::vector<FirmwareImageDoubt> doubts);
    void setChoosing(bool choosing);
    void refresh();

    WindowContext& m_context;
    FileDialogs* m_dialogs;
    bool m_choosing = false;
    bool m_closing = false;
    ControlCommand* m_uploading;
    QPointer<QuestionDialog> m_question;

    QWidget* m_idle;
    QLabel* m_idleText;
    QPushButton* m_choose;
    QWidget* m_blocked;
    QLabel* m_blockerText;

    QWidget* m_busy;
    ElidedLabel* m_fileName;
    QLabel* m_percent;
    QProgressBar* m_progress;
    QLabel* m_stageLine;
    ActionNote* m_keepPowered;
    QPushButton* m_stop;

    QWidget* m_finished;
    ActionNote* m_doneNote;
    QPushButton* m_done;

    QWidget* m_failed;
    ActionNote* m_failureNote;
    QLabel* m_failureText;
    QPushButton* m_tryAgain;
    QPushButton* m_dismiss;
};

} // namespace corvane
