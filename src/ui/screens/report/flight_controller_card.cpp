/*
 * Turns a run's steady steps and the operator's inputs into a tune, and shows, saves or copies the
 * result. The steps are reduced to points once, in the constructor; each accepted edit is
 * remembered, recomputes m_tune from those points and is then announced. fillResults rebuilds the
 * result lines, the chart and the buttons' enabled state from m_tune, after a new tune as well as
 * after a change of language. The save and copy actions make their text from m_tune at the moment
 * of the click, so they match what is shown.
 */
#include "flight_controller_card.h"

#include "domain/flight_controller_files.h"
#include "fact_row.h"
#include "flight_controller_inputs.h"
#include "l10n/report_screen_texts.h"
#include "l10n/tune_texts.h"
#include "state/app_state.h"
#include "state/flight_controller_memory.h"
#include "ui/charts/flight_controller_chart.h"
#include "ui/charts/xy_chart.h"
#include "ui/controls/notice_messenger.h"
#include "ui/export/utf8_bytes.h"
#include "ui/shell/window_context.h"
#include "ui/shell/window_language.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

constexpr int tuneChartHeight = 200;

QLabel* resultLabel(const QString& text, double size, const QColor& colour,
                    QFont::Weight weight = QFont::Normal)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(ThemeFonts::text(size, weight));
    setTextColour(*label, colour);
    return label;
}

// Empties the layout so that it can be filled again. takeAt hands the item over to the caller, so
// both the widget and its item are deleted here; on an empty layout it returns null, which ends
// the loop.
void clearResults(QVBoxLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

} // namespace

// m_resultsLayout is built on m_results, so m_results has to stay declared before it in the class:
// members are initialised in the order of declaration, not in the order of this list.
FlightControllerCard::FlightControllerCard(WindowContext& context, const SteadySteps& steps,
                                           QString profile, QString fileBase, QWidget* parent)
    : SectionCard(parent), m_context(context), m_points(tunePointsOf(steps.steps())),
      m_profile(std::move(profile)), m_fileBase(std::move(fileBase)),
      m_memory(std::make_unique<FlightControllerMemory>(context.preferences)),
      m_inputs(new FlightControllerInputs), m_results(new QWidget),
      m_resultsLayout(new QVBoxLayout(m_results)), m_chart(new XyChart),
      m_saveParam(new QPushButton), m_savePx4(new QPushButton), m_copyParam(new QPushButton),
      m_copyPx4(new QPushButton)
{
    m_resultsLayout->setContentsMargins(0, 0, 0, 0);
    m_resultsLayout->setSpacing(4);
    m_chart->setFixedHeight(tuneChartHeight);

    auto* actions = new QGridLayout;
    // One row for each kind of output, with saving on the left and copying on the right.
    actions->setSpacing(8);
    actions->addWidget(m_saveParam, 0, 0);
    actions->addWidget(m_copyParam, 0, 1);
    actions->addWidget(m_savePx4, 1, 0);
    actions->addWidget(m_copyPx4, 1, 1);

    body()->setSpacing(12);
    body()->addWidget(m_inputs);
    body()->addWidget(m_results);
    body()->addWidget(m_chart);
    body()->addLayout(actions);

    connect(m_inputs, &FlightControllerInputs::edited, this,
            [this](const FlightControllerSettings& settings) {
                // The settings are stored and the tune recomputed before the signal goes out, so a
                // directly connected receiver that asks for tune() gets the new one.
                m_memory->remember(m_profile, settings);
                retune(settings);
                emit settingsChanged(settings);
            });
    connect(m_saveParam, &QPushButton::clicked, this, [this] {
        save(ardupilotParamText(m_tune), QStringLiteral("param"),
             tuneText(m_context.language.s(), TuneText::paramFilter));
    });
    connect(m_savePx4, &QPushButton::clicked, this, [this] {
        save(px4CommandText(m_tune), QStringLiteral("txt"),
             tuneText(m_context.language.s(), TuneText::px4Filter));
    });
    connect(m_copyParam, &QPushButton::clicked, this, [this] { copy(ardupilotParamText(m_tune)); });
    connect(m_copyPx4, &QPushButton::clicked, this, [this] { copy(px4CommandText(m_tune)); });
    connect(&m_context.language, &WindowLanguage::changed, this,
            &FlightControllerCard::retranslate);

    // Filling the inputs from code does not emit edited, so the tune has to be computed here by
    // hand, and the remembered settings are neither written back nor announced. retranslate then
    // gives the inputs the texts they need before the operator can type.
    const FlightControllerSettings remembered = m_memory->settingsFor(m_profile);
    m_inputs->setSettings(remembered);
    retune(remembered);
    retranslate();
}

// Defined here because the header only declares FlightControllerMemory, and the unique_ptr needs
// the complete type to delete it.
FlightControllerCard::~FlightControllerCard() = default;

void FlightControllerCard::retune(const FlightControllerSettings& settings)
{
    m_tune = FlightControllerTune::ofPoints(m_points, settings);
    fillResults();
}

void FlightControllerCard::retranslate()
{
    const S& s = m_context.language.s();
    setTitle(tuneText(s, TuneText::cardTitle));
    m_inputs->retranslate(s);
    m_saveParam->setText(tuneText(s, TuneText::saveParam));
    m_savePx4->setText(tuneText(s, TuneText::savePx4));
    m_copyParam->setText(tuneText(s, TuneText::copyParam));
    m_copyPx4->setText(tuneText(s, TuneText::copyPx4));
    fillResults();
}

void FlightControllerCard::fillResults()
{
    const S& s = m_context.language.s();
    clearResults(m_resultsLayout);
    // Adds a heading with its rows, or nothing at all when there are no rows, so no heading stands
    // alone.
    const auto section = [&](const QString& heading, const std::vector<TuneRow>& rows) {
        if (rows.empty())
            return;
        m_resultsLayout->addWidget(
            resultLabel(heading, 13, ThemeColors::textBright(), QFont::DemiBold));
        for (const TuneRow& row : rows)
            m_resultsLayout->addWidget(new FactRow(row.label, row.value));
    };
    // The warning comes first, and the sections below it still show whatever rows the tune yields.
    if (!m_tune.isValid())
        m_resultsLayout->addWidget(
            resultLabel(tuneMissingText(s, m_tune), 13, ThemeColors::warning()));
    section(ardupilotName, ardupilotRows(s, m_tune));
    section(tuneText(s, TuneText::suggested), suggestionRows(m_tune));
    section(px4Name, px4Rows(m_tune));
    section(tuneText(s, TuneText::atHover), hoverRows(s, m_tune));
    for (const QString& note : tuneNotes(s, m_tune))
        m_resultsLayout->addWidget(resultLabel(note, 12, ThemeColors::textMuted()));

    const std::optional<ReportChart> chart = flightControllerChart(s, m_tune);
    // Without a chart the widget is hidden and keeps its earlier content, which is replaced before
    // it is shown again.
    m_chart->setVisible(chart.has_value());
    if (chart)
        m_chart->setChart(*chart);
    m_saveParam->setEnabled(m_tune.isValid());
    m_copyParam->setEnabled(m_tune.isValid());
    // The PX4 actions depend on the thrust model factor alone, the parameter file actions on the
    // whole tune being valid.
    m_savePx4->setEnabled(m_tune.thrustModelFactor.has_value());
    m_copyPx4->setEnabled(m_tune.thrustModelFactor.has_value());
}

// Reads the lines back from the widgets in layout order. A fact row becomes "label: value", while
// headings, warnings and notes give their text as it stands.
QStringList FlightControllerCard::shownLines() const
{
    QStringList lines;
    for (int i = 0; i < m_resultsLayout->count(); ++i) {
        QWidget* widget = m_resultsLayout->itemAt(i)->widget();
        if (const auto* row = qobject_cast<FactRow*>(widget))
            lines << row->label() + QStringLiteral(": ") + row->value();
        else if (const auto* label = qobject_cast<QLabel*>(widget))
            lines << label->text();
    }
    return lines;
}

void FlightControllerCard::save(const QString& text, const QString& extension,
                                const QString& filter)
{
    // No text means nothing to write, so the dialog is not opened.
    if (text.isEmpty())
        return;
    const S& s = m_context.language.s();
    const std::optional<QString> path = m_context.fileDialogs.saveFileName(
        this, filter, m_fileBase + QLatin1Char('.') + extension, filter);
    // No path means no file was chosen, so the card stays silent.
    if (!path)
        return;
    // A bare name means the dialog knew no folder: the reports folder is the one we have.
    QString target = *path;
    // With the reports folder /data/reports, a bare "run.param" becomes /data/reports/run.param.
    // An absolute path is kept, and so is a relative one when no folder is known.
    if (const std::optional<QString> folder = m_context.state.reportsFolder();
        QFileInfo(target).isRelative() && folder)
        target = QDir(*folder).filePath(target);
    // The write returns the reason for a failure, and an empty string when it succeeded.
    if (const QString reason = savePlainUtf8File(s, target, text); !reason.isEmpty()) {
        showNotice(this, reportWriteFailed(s, reason), NoteTone::danger);
        return;
    }
    showNotice(this, reportSavedTo(s, QDir::toNativeSeparators(target)), NoteTone::success);
}

void FlightControllerCard::copy(const QString& text)
{
    if (text.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(text);
    showNotice(this, tuneText(m_context.language.s(), TuneText::copied), NoteTone::success);
}

} // namespace corvane
