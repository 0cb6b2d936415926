/*
 * Builds the report page's action buttons and turns clicks into signals, leaving the work to
 * whoever is connected. Its state is two flags, m_busy and m_comparable, and the catalogue last
 * given in m_s. The setters for the flags store them first and then refresh the enabled states,
 * captions and tips that follow from them. Share and the export entries are held back while busy,
 * whereas Compare depends on m_comparable alone.
 */
#include "report_dock.h"

#include "action_button.h"
#include "l10n/report_screen_texts.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>

namespace corvane {

ReportDock::ReportDock(QWidget* parent)
    : ActionDock(parent), m_first(new QLabel), m_share(new ActionButton(IconGlyph::share)),
      m_export(new ActionButton(IconGlyph::verticalAlignBottom, true)), m_menu(new QMenu(this)),
      m_csv(m_menu->addAction(QString())), m_stepsCsv(m_menu->addAction(QString())),
      m_pdf(m_menu->addAction(QString())), m_compare(new QPushButton)
{
    m_first->setTextFormat(Qt::PlainText);
    m_first->setWordWrap(true);
    m_first->setFont(ThemeFonts::text(12.5));
    setTextColour(*m_first, ThemeColors::textMuted());
    addRow(m_first);

    auto* pair = new QWidget;
    auto* row = new QHBoxLayout(pair);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(m_share, 1);
    row->addWidget(m_export, 1);
    addRow(pair);

    m_compare->setFixedHeight(36);
    m_compare->setIconSize(QSize(18, 18));
    addRow(m_compare);

    connect(m_share, &QPushButton::clicked, this, [this] {
        if (!m_busy)
            emit shareRequested();
    });
    connect(m_export, &QPushButton::clicked, this, [this] {
        // The point (0, height) is the button's lower left corner, so the menu opens right under
        // it. popup returns at once; the choice arrives later through the triggered signals below,
        // which test m_busy again because a build may have begun in between.
        if (!m_busy)
            m_menu->popup(m_export->mapToGlobal(QPoint(0, m_export->height())));
    });
    connect(m_csv, &QAction::triggered, this, [this] {
        if (!m_busy)
            emit csvRequested();
    });
    connect(m_stepsCsv, &QAction::triggered, this, [this] {
        if (!m_busy)
            emit stepsCsvRequested();
    });
    connect(m_pdf, &QAction::triggered, this, [this] {
        if (!m_busy)
            emit pdfRequested();
    });
    connect(m_compare, &QPushButton::clicked, this, &ReportDock::compareRequested);
    // These come last because setComparable also retranslates and so needs every label, button and
    // action in place. Until the owner calls retranslate, the captions are in English, the initial
    // value of m_s.
    setComparable(false);
    setHasSteps(false);
}

void ReportDock::setComparable(bool comparable)
{
    m_comparable = comparable;
    m_first->setVisible(!comparable);
    m_compare->setEnabled(comparable);
    m_compare->setProperty("accent", comparable);
    m_compare->setIcon(IconProvider::icon(IconGlyph::compareArrows, ThemeColors::textBright(),
                                          ThemeColors::textDimmed()));
    // The accent look comes from the style sheet, which reads the property on a re-polish.
    m_compare->style()->unpolish(m_compare);
    m_compare->style()->polish(m_compare);
    // The caption of Compare depends on m_comparable, so the texts are chosen again after the flag
    // changes.
    retranslate(*m_s);
}

void ReportDock::setHasSteps(bool hasSteps)
{
    m_stepsCsv->setVisible(hasSteps);
}

void ReportDock::setBusy(bool busy)
{
    m_busy = busy;
    m_share->setBusy(busy);
    m_export->setBusy(busy);
    m_share->setEnabled(!busy);
    m_export->setEnabled(!busy);
    m_csv->setEnabled(!busy);
    m_stepsCsv->setEnabled(!busy);
    m_pdf->setEnabled(!busy);
    updateTips();
}

void ReportDock::retranslate(const S& s)
{
    // Only the address is kept, and setComparable and updateTips read through it later, so the
    // catalogue must outlive the dock.
    m_s = &s;
    m_first->setText(reportScreenText(s, ReportScreenText::firstReport));
    m_share->setCaption(reportScreenText(s, ReportScreenText::share));
    m_export->setCaption(reportScreenText(s, ReportScreenText::exportMenu));
    m_csv->setText(reportScreenText(s, ReportScreenText::exportCsv));
    m_stepsCsv->setText(reportScreenText(s, ReportScreenText::exportStepsCsv));
    m_pdf->setText(reportScreenText(s, ReportScreenText::exportPdf));
    m_compare->setText(reportScreenText(s, m_comparable ? ReportScreenText::compareWith
                                                        : ReportScreenText::compare));
    updateTips();
}

void ReportDock::updateTips()
{
    const S& s = *m_s;
    const QString building = reportScreenText(s, ReportScreenText::building);
    m_share->setToolTip(m_busy ? building : reportScreenText(s, ReportScreenText::shareTip));
    m_export->setToolTip(m_busy ? building : reportScreenText(s, ReportScreenText::exportTip));
}

} // namespace corvane
