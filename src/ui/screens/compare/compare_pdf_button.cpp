#include "compare_pdf_button.h"

#include "l10n/compare_texts.h"
#include "l10n/report_screen_texts.h"
#include "state/app_state.h"
#include "ui/commands/control_command.h"
#include "ui/controls/notice_messenger.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>

namespace corvane {

ComparePdfButton::ComparePdfButton(WindowContext& context, Contents contents, QWidget* parent)
    : QWidget(parent), m_context(context), m_contents(std::move(contents)),
      m_button(new QPushButton(this)), m_export(context.fileDialogs),
      m_writing(new ControlCommand(*this, [this]() -> const S& { return m_context.language.s(); }))
{
    m_button->setIcon(IconProvider::icon(IconGlyph::verticalAlignBottom, ThemeColors::textBright(),
                                         ThemeColors::textDimmed()));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(m_button);
    connect(m_button, &QPushButton::clicked, this, [this] {
        m_button->setEnabled(false);
        m_writing->run<ExportOutcome>(
            [this]() -> QCoro::Task<ExportOutcome> {
                Export wanted = m_contents();
                return m_export.save(window(), std::move(wanted.content),
                                     std::move(wanted.suggestedName),
                                     m_context.state.reportsFolder(), m_context.language.s());
            },
            {}, [this](const ExportOutcome& outcome) { tell(outcome); });
    });
    connect(m_writing, &ControlCommand::finished, this, [this] { m_button->setEnabled(true); });
    retranslate();
}

void ComparePdfButton::retranslate()
{
    m_button->setText(compareExportPdf(m_context.language.s()));
}

void ComparePdfButton::tell(const ExportOutcome& outcome)
{
    const S& now = m_context.language.s();
    switch (outcome.kind) {
    case ExportOutcome::Kind::saved:
        showNotice(this, reportSavedTo(now, QDir::toNativeSeparators(outcome.path)),
                   NoteTone::success);
        break;
    case ExportOutcome::Kind::failed:
        showNotice(this, reportWriteFailed(now, outcome.message), NoteTone::danger);
        break;
    case ExportOutcome::Kind::handoffFailed:
    case ExportOutcome::Kind::cancelled:
        break;
    }
}

} // namespace corvane
