/*
 * Offers the test and device filters as rows of chips and reports each choice as a signal. The
 * card doesn't apply a choice itself: the chosen chip, the subtitle and the rows all come from the
 * content given to setContent(), which throws the old chips away and builds new ones. An empty
 * optional stands for "all" in the content and in the signals alike.
 */
#include "filter_card.h"

#include "l10n/program_texts.h"
#include "l10n/results_texts.h"
#include "ui/controls/chip_flow.h"
#include "ui/controls/filter_chip.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/mode_glyph.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

QLabel* rowLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    QFont font = ThemeFonts::text(11, QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    label->setFont(font);
    setTextColour(*label, ThemeColors::textDimmed());
    return label;
}

} // namespace

FilterCard::FilterCard(QWidget* parent)
    : SectionCard(parent), m_testLabel(rowLabel(this)), m_deviceLabel(rowLabel(this)),
      m_testRow(new QWidget(this)), m_deviceRow(new QWidget(this)),
      m_testFlow(new ChipFlow(m_testRow)), m_deviceFlow(new ChipFlow(m_deviceRow)),
      m_compare(new QPushButton(this))
{
    m_compare->setIcon(IconProvider::icon(IconGlyph::compareArrows, ThemeColors::accentText(),
                                          ThemeColors::textDimmed()));
    m_compare->setProperty("flat", true);
    m_compare->setCursor(Qt::PointingHandCursor);
    setTrailing(m_compare);
    connect(m_compare, &QPushButton::clicked, this, &FilterCard::compareAsked);

    body()->setSpacing(6);
    body()->addWidget(m_testLabel);
    body()->addWidget(m_testRow);
    body()->addSpacing(6);
    body()->addWidget(m_deviceLabel);
    body()->addWidget(m_deviceRow);
}

// Reads the row's own hidden flag; isVisible() would also be false whenever the card or its window
// is not on screen.
bool FilterCard::deviceRowShown() const
{
    return !m_deviceRow->isHidden();
}

void FilterCard::setContent(const S& s, const Content& content)
{
    setTitle(resultsFilterTitle(s));
    QStringList parts;
    if (content.mode)
        parts.append(modeLabel(s, *content.mode));
    if (content.device)
        parts.append(resultsOnDevice(s, *content.device));
    // Mode and device join into one phrase with a space; with neither chosen, the hint is shown
    // instead.
    m_subtitle =
        parts.isEmpty() ? resultsFilterHint(s) : resultsFilterOnly(s, parts.join(QLatin1Char(' ')));
    setSubtitle(m_subtitle);
    m_compare->setText(resultsCompare(s));
    m_compare->setVisible(!content.comparing);
    m_compare->setEnabled(!content.modes.empty());

    m_testLabel->setText(resultsTestRow(s).toUpper());
    clearChips(*m_testFlow, m_testChips);
    FilterChip* all = addChip(*m_testFlow, m_testChips, resultsAllTests(s), std::nullopt,
                              !content.mode.has_value());
    connect(all, &FilterChip::clicked, this, [this] { emit modeChosen(std::nullopt); });
    for (const AnalyzeMode mode : content.modes) {
        // An empty content.mode equals no mode, so only the chip for all tests is checked then.
        FilterChip* chip = addChip(*m_testFlow, m_testChips, procedureTitle(s, mode),
                                   modeGlyph(mode), content.mode == mode);
        connect(chip, &FilterChip::clicked, this, [this, mode] { emit modeChosen(mode); });
    }

    // One device leaves nothing to choose between. Old chips are still cleared before the early
    // return, so none linger in the hidden row.
    const bool byDevice = content.devices.size() >= 2;
    m_deviceLabel->setVisible(byDevice);
    m_deviceRow->setVisible(byDevice);
    m_deviceLabel->setText(resultsDeviceRow(s).toUpper());
    clearChips(*m_deviceFlow, m_deviceChips);
    if (!byDevice)
        return;
    FilterChip* every = addChip(*m_deviceFlow, m_deviceChips, resultsAllDevices(s), std::nullopt,
                                !content.device.has_value());
    connect(every, &FilterChip::clicked, this, [this] { emit deviceChosen(std::nullopt); });
    for (const QString& device : content.devices) {
        FilterChip* chip = addChip(*m_deviceFlow, m_deviceChips, device, IconGlyph::memory,
                                   content.device == device);
        connect(chip, &FilterChip::clicked, this, [this, device] { emit deviceChosen(device); });
    }
}

// The check state is restored before the card's own signal goes out, because slots run in the
// order they were connected and callers connect after this returns. A clicked chip that wasn't
// chosen therefore goes back to unchecked until new content marks it.
FilterChip* FilterCard::addChip(ChipFlow& flow, QList<FilterChip*>& chips, const QString& text,
                                std::optional<IconGlyph> glyph, bool chosen)
{
    auto* chip = new FilterChip(glyph, flow.parentWidget());
    chip->setText(text);
    chip->setChecked(chosen);
    // A chosen chip stays chosen when clicked again; the filter it stands for is already set.
    connect(chip, &FilterChip::clicked, chip, [chip, chosen] { chip->setChecked(chosen); });
    flow.addWidget(chip);
    chips.append(chip);
    return chip;
}

void FilterCard::clearChips(ChipFlow& flow, QList<FilterChip*>& chips)
{
    // A chip may be the one whose click got here: it goes once its signal has returned.
    for (FilterChip* chip : chips) {
        // Deletion waits for the event loop, so the chip leaves the layout and is hidden now;
        // otherwise it would share the row with its replacements for a moment.
        flow.removeWidget(chip);
        chip->hide();
        chip->deleteLater();
    }
    chips.clear();
}

} // namespace corvane
