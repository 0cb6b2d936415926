#include "firmware_update_card.h"

#include "domain/firmware_image_doubt.h"
#include "l10n/connection_texts.h"
#include "l10n/file_texts.h"
#include "l10n/firmware_texts.h"
#include "l10n/ota_texts.h"
#include "l10n/question_texts.h"
#include "platform/regular_file.h"
#include "state/app_state.h"
#include "ui/commands/control_command.h"
#include "ui/controls/action_note.h"
#include "ui/controls/elided_label.h"
#include "ui/controls/notice_messenger.h"
#include "ui/export/file_dialogs.h"
#include "ui/shell/open_question.h"
#include "ui/shell/question_dialog.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace corvane {

namespace {

// QProgressBar counts in whole numbers, so the fraction from the uploader is spread over this many
// steps, a tenth of a percent each.
constexpr int progressSteps = 1000;
constexpr int blockIconSize = 16;

// The label has no parent yet; the layout it is added to gives it one. Plain text keeps file names
// and error texts from being read as markup.
QLabel* textLabel(double size, const QColor& colour, QFont::Weight weight = QFont::Normal)
{
    auto* label = new QLabel;
    label->setFont(ThemeFonts::text(size, weight));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    setTextColour(*label, colour);
    return label;
}

QPushButton* button(IconGlyph glyph)
{
    auto* control = new QPushButton;
    control->setIcon(
        IconProvider::icon(glyph, ThemeColors::textBright(), ThemeColors::textDimmed()));
    return control;
}

// A body of the card; only the one of the uploader's stage is shown.
QVBoxLayout* page(QWidget* widget)
{
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    return column;
}

// A row with its buttons at the start, as wide as their texts.
QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    for (QPushButton* control : buttons)
        row->addWidget(control);
    row->addStretch(1);
    return row;
}

// Pickers on some desktops hand back paths with either separator.
QString fileNameOf(const QString& path)
{
    // A separator that is not found gives -1, so the larger index is the last separator of either
    // kind. For "C:\fw\bench.bin" that is max(-1, 5) = 5 and the name starts at 6; a bare file
    // name gives -1 and is returned whole from position 0.
    const qsizetype cut =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

// The chosen file's bytes, or why nothing can be written from it.
struct ImageFile {
    QByteArray bytes;
    std::optional<QString> refusal;
};

// Reads the chosen file when it can hold an image: a pipe would hold the window in its
// opening until something wrote to it, and a file past any image's size is not read at all.
ImageFile readImageFile(const QString& path, const QString& name, const S& s)
{
    QFile file(path);
    const RegularFile::Opening opening = RegularFile::openForReading(file);
    if (opening.notRegular)
        return {{}, notARegularFileText(s, name, *opening.notRegular)};
    if (!file.isOpen())
        return {{}, firmwareReadFailed(s, opening.error)};
    if (isTooLargeForFirmware(file.size()))
        return {{}, firmwareFileTooLarge(s, name, file.size())};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {{}, firmwareReadFailed(s, file.errorString())};
    // It may have grown since its size was looked at.
    if (isTooLargeForFirmware(bytes.size()))
        return {{}, firmwareFileTooLarge(s, name, bytes.size())};
    if (bytes.isEmpty())
        return {{}, firmwareFileEmpty(s, name)};
    return {std::move(bytes), std::nullopt};
}

} // namespace

FirmwareUpdateCard::FirmwareUpdateCard(WindowContext& context, QWidget* parent)
    : SectionCard(parent), m_context(context), m_dialogs(&context.fileDialogs),
      m_uploading(
          new ControlCommand(*this, [this]() -> const S& { return m_context.language.s(); })),
      m_idle(new QWidget), m_idleText(textLabel(12.5, ThemeColors::textMuted())),
      m_choose(button(IconGlyph::update)), m_blocked(new QWidget),
      m_blockerText(textLabel(12, ThemeColors::textMuted())), m_busy(new QWidget),
      m_fileName(new ElidedLabel),
      m_percent(textLabel(13, ThemeColors::textBright(), QFont::DemiBold)),
      m_progress(new QProgressBar), m_stageLine(textLabel(12, ThemeColors::textMuted())),
      m_keepPowered(new ActionNote(NoteTone::warning, {})), m_stop(button(IconGlyph::close)),
      m_finished(new QWidget), m_doneNote(new ActionNote(NoteTone::success, {})),
      m_done(new QPushButton), m_failed(new QWidget),
      m_failureNote(new ActionNote(NoteTone::danger, {})),
      m_failureText(textLabel(12.5, ThemeColors::textMuted())),
      m_tryAgain(button(IconGlyph::refresh)), m_dismiss(new QPushButton)
{
    // Idle: what to expect, the choice, and why it is closed when it is.
    auto* blockIcon = new QLabel;
    blockIcon->setPixmap(IconProvider::pixmap(IconGlyph::block, blockIconSize,
                                              ThemeColors::textMuted(), devicePixelRatioF()));
    blockIcon->setFixedSize(blockIconSize, blockIconSize);
    auto* blockedRow = new QHBoxLayout(m_blocked);
    blockedRow->setContentsMargins(0, 0, 0, 0);
    blockedRow->setSpacing(8);
    blockedRow->addWidget(blockIcon, 0, Qt::AlignTop);
    blockedRow->addWidget(m_blockerText, 1);
    QVBoxLayout* idle = page(m_idle);
    idle->addWidget(m_idleText);
    idle->addLayout(buttonRow({m_choose}));
    idle->addWidget(m_blocked);

    // Busy: the image, how far it is, and the way out.
    m_fileName->setFont(ThemeFonts::text(13, QFont::DemiBold));
    setTextColour(*m_fileName, ThemeColors::textBright());
    m_percent->setWordWrap(false);
    m_percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(12);
    heading->addWidget(m_fileName, 1);
    heading->addWidget(m_percent);
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(6);
    m_keepPowered->setGlyph(IconGlyph::warning);
    QVBoxLayout* busy = page(m_busy);
    busy->addLayout(heading);
    busy->addWidget(m_progress);
    busy->addWidget(m_stageLine);
    busy->addWidget(m_keepPowered);
    busy->addLayout(buttonRow({m_stop}));

    QVBoxLayout* finished = page(m_finished);
    finished->addWidget(m_doneNote);
    finished->addLayout(buttonRow({m_done}));

    m_dismiss->setProperty("flat", true);
    QVBoxLayout* failed = page(m_failed);
    failed->addWidget(m_failureNote);
    failed->addWidget(m_failureText);
    failed->addLayout(buttonRow({m_tryAgain, m_dismiss}));

    for (QWidget* body : {m_idle, m_busy, m_finished, m_failed})
        this->body()->addWidget(body);

    FirmwareUpdate& ota = m_context.state.ota();
    connect(m_choose, &QPushButton::clicked, this, &FirmwareUpdateCard::choose);
    connect(m_tryAgain, &QPushButton::clicked, this, &FirmwareUpdateCard::choose);
    connect(m_stop, &QPushButton::clicked, &ota, &FirmwareUpdate::cancel);
    connect(m_done, &QPushButton::clicked, &ota, &FirmwareUpdate::reset);
    connect(m_dismiss, &QPushButton::clicked, &ota, &FirmwareUpdate::reset);

    connect(&ota, &FirmwareUpdate::changed, this, &FirmwareUpdateCard::refresh);
    // Whatever can close the update: the link, the passthrough, a run, the motor.
    AppState& state = m_context.state;
    connect(&state, &AppState::sessionChanged, this, &FirmwareUpdateCard::refresh);
    connect(&state, &AppState::passthroughChanged, this, &FirmwareUpdateCard::refresh);
    connect(&state, &AppState::benchStatusChanged, this, &FirmwareUpdateCard::refresh);
    connect(&state, &AppState::runChanged, this, &FirmwareUpdateCard::refresh);
    connect(&state, &AppState::armedChanged, this, &FirmwareUpdateCard::refresh);
    connect(&state, &AppState::firmwareUploadChanged, this, &FirmwareUpdateCard::refresh);
    connect(&m_context.language, &WindowLanguage::changed, this, &FirmwareUpdateCard::refresh);
    refresh();
}

FirmwareUpdateCard::~FirmwareUpdateCard()
{
    // The answer resumes the choice inside this call, while the card is still whole; the
    // flag tells it to stop there.
    m_closing = true;
    // The flag has to be set before this line, because the delete is what resumes the waiting
    // coroutine. With no question open the pointer is null and the delete does nothing.
    delete m_question.data();
}

// The first reason that applies wins, so a bench that is both bridged and armed is reported as
// bridged. An upload already running is not a reason here; choose asks the uploader about that
// itself.
std::optional<QString> FirmwareUpdateCard::blocker() const
{
    const S& s = m_context.language.s();
    const AppState& state = m_context.state;
    if (!state.isConnected())
        return noBenchOnLink(s);
    if (state.escPassthrough())
        return firmwareBlockedPassthrough(s);
    if (state.analyzing())
        return firmwareBlockedRecording(s);
    if (state.armed())
        return firmwareBlockedArmed(s);
    return std::nullopt;
}

void FirmwareUpdateCard::choose()
{
    if (m_choosing || blocker() || m_context.state.ota().isBusy())
        return;
    // The picker runs its own event loop, in which this card may go; the upload never throws.
    m_uploading->run([this] { return chooseAndUpload(); }, {});
}

QCoro::Task<void> FirmwareUpdateCard::chooseAndUpload()
{
    const QPointer<FirmwareUpdateCard> self(this);
    const auto gone = [&self] { return !self || self->m_closing; };
    setChoosing(true);
    const std::optional<QString> path =
        m_dialogs->openFileName(this, firmwareDialogTitle(m_context.language.s()),
                                firmwareFileFilter(m_context.language.s()));
    if (gone())
        co_return;
    if (!path) {
        setChoosing(false);
        co_return;
    }

    const QString name = fileNameOf(*path);
    ImageFile image = readImageFile(*path, name, m_context.language.s());
    if (image.refusal) {
        showNotice(this, *image.refusal, NoteTone::danger);
        setChoosing(false);
        co_return;
    }

    QByteArray bytes = std::move(image.bytes);
    // Worked out before the co_await: g++ 12 destroys a temporary made inside a co_await
    // expression twice.
    const FirmwareFileFacts facts{name, bytes.size(), bytes.left(firmwareHeadBytes)};
    std::vector<FirmwareImageDoubt> doubts = firmwareImageDoubts(facts);
    const bool confirmed = co_await confirm(name, bytes.size(), std::move(doubts));
    if (gone())
        co_return;
    // The bench may have been armed or left while the question was open.
    if (!confirmed || blocker()) {
        setChoosing(false);
        co_return;
    }
    co_await m_context.state.ota().upload(std::move(bytes), name);
    if (gone())
        co_return;
    setChoosing(false);
}

QCoro::Task<bool> FirmwareUpdateCard::confirm(QString fileName, qint64 size,
                                              std::vector<FirmwareImageDoubt> doubts)
{
    // Going ahead with an image is risky rather than destructive: amber, not red. A file
    // that does not look like one says why first, and going ahead with it is red.
    m_question = openQuestion(
        m_context.language,
        [fileName, size, doubts](const S& s) {
            QStringList paragraphs;
            for (const FirmwareImageDoubt doubt : doubts)
                paragraphs.append(firmwareDoubtText(s, doubt, fileName, size));
            paragraphs << firmwareConfirmText(s, fileName, size) << firmwareConfirmWarning(s);
            if (doubts.empty())
                return QuestionTexts{firmwareConfirmTitle(s), paragraphs, cancelAction(s),
                                     firmwareConfirmAction(s)};
            return QuestionTexts{firmwareDoubtTitle(s), paragraphs, cancelAction(s),
                                 firmwareDoubtAction(s)};
        },
        *this, doubts.empty() ? NoteTone::warning : NoteTone::danger);
    const QuestionOutcome outcome = m_question->outcome();
    // Only the outcome is touched once the answer comes: the card may be gone.
    co_return co_await outcome;
}

void FirmwareUpdateCard::setChoosing(bool choosing)
{
    m_choosing = choosing;
    refresh();
}

// Texts are set in the hidden bodies too, so a body is already complete when its stage arrives and
// a language change needs no handling of its own.
void FirmwareUpdateCard::refresh()
{
    const S& s = m_context.language.s();
    const OtaState ota = m_context.state.ota().state();
    const std::optional<QString> blocked = blocker();
    setTitle(firmwareTitle(s));
    setSubtitle(firmwareSubtitle(s));

    const bool busy = ota.busy();
    // The idle, finished and failed bodies each match a single stage, while the busy body follows
    // the uploader's own flag, since sending is only one part of the work.
    m_idle->setVisible(ota.stage == OtaStage::idle);
    m_busy->setVisible(busy);
    m_finished->setVisible(ota.stage == OtaStage::done);
    m_failed->setVisible(ota.stage == OtaStage::failed);

    m_idleText->setText(firmwareIdleText(s));
    m_choose->setText(m_choosing ? firmwareChoosingAction(s) : firmwareChooseAction(s));
    m_choose->setEnabled(!blocked && !m_choosing);
    m_blocked->setVisible(blocked.has_value());
    m_blockerText->setText(blocked.value_or(QString()));

    m_fileName->setText(ota.fileName.isEmpty() ? firmwareImageLabel(s) : ota.fileName);
    m_percent->setText(firmwarePercent(s, ota.progress));
    if (ota.stage == OtaStage::sending) {
        m_progress->setRange(0, progressSteps);
        // A progress of 0.4567 becomes 456.7 and is rounded to 457 of 1000; 1.0 fills the bar.
        m_progress->setValue(int(std::lround(ota.progress * progressSteps)));
    } else {
        // No range: the bar runs without a value.
        m_progress->setRange(0, 0);
    }
    // The stage and the amount sent are always listed; the rate and the time left join only once
    // the uploader has them. Joining a list puts separators just between parts that exist, so
    // without either estimate there is a single dot.
    QStringList parts{firmwareStageText(s, ota.stage), firmwareSentOf(s, ota.sent, ota.total)};
    if (ota.bytesPerSecond)
        parts.append(firmwareRate(s, *ota.bytesPerSecond));
    if (ota.remainingSeconds)
        parts.append(firmwareTimeLeft(s, *ota.remainingSeconds));
    m_stageLine->setText(parts.join(QStringLiteral(" · ")));
    m_keepPowered->setText(firmwareKeepPowered(s));
    m_stop->setText(ota.cancelling ? firmwareStoppingAction(s) : firmwareStopAction(s));
    // Once stopping has been asked for, the button stays disabled until the uploader leaves that
    // state, so the request is not repeated from here.
    m_stop->setEnabled(busy && !ota.cancelling);

    m_doneNote->setText(firmwareWritten(s, ota.total));
    m_done->setText(firmwareDoneAction(s));

    // The uploader may fail without giving a reason; the general text for a stopped update then
    // takes its place.
    m_failureNote->setText(ota.failure ? otaFailureText(s, *ota.failure)
                                       : firmwareUpdateStopped(s));
    m_failureText->setText(firmwareStoppedAfter(s, ota.sent, ota.total));
    m_tryAgain->setText(firmwareTryAgainAction(s));
    m_tryAgain->setEnabled(!blocked && !m_choosing);
    m_dismiss->setText(firmwareDismissAction(s));
}

} // namespace corvane
