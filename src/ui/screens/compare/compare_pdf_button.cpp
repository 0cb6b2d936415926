/*
 * Runs one export for each click: the button is disabled, the owner's callback supplies the
 * content and file name, m_export saves them, and the outcome is shown as a notice. The button
 * comes back when the command reports that it has finished.
 */
#include "compare_pdf_button.h"

#include "l10n/compare_texts.h"
#include "state/app_state.h"
#include "ui/commands/control_command.h"
#include "ui/export/export_notice.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"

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
        // Disabled before the command starts, so a second click cannot begin another export
        // meanwhile.
        m_button->setEnabled(false);
        m_writing->run<ExportOutcome>(
            [this]() -> QCoro::Task<ExportOutcome> {
                // Asked for when the export runs, not when the button is built, so the file holds
                // the comparison as it stands then.
                Export wanted = m_contents();
                return m_export.save(window(), std::move(wanted.content),
                                     std::move(wanted.suggestedName),
                                     m_context.state.reportsFolder(), m_context.language.s());
            },
            {}, [this](const ExportOutcome& outcome) { tell(outcome); });
    });
    // The only place that enables the button again, so it depends on finished following each run.
    connect(m_writing, &ControlCommand::finished, this, [this] { m_button->setEnabled(true); });
    retranslate();
}

void ComparePdfButton::retranslate()
{
    // The constructor connects no language signal, so the owner has to call this when the language
    // changes.
    m_button->setText(compareExportPdf(m_context.language.s()));
}

void ComparePdfButton::tell(const ExportOutcome& outcome)
{
    showExportNotice(this, m_context.language.s(), outcome);
}

} // namespace corvane
