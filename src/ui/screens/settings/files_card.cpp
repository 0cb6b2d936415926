/*
 * Lets the operator choose which parts make up a report's file name and type its prefix, and shows
 * the folder and example names. Clicks and typing go straight to the export settings; what the
 * chips, the warning and the examples show comes back through present() from a view. The prefix
 * field is the exception: it is filled from the settings on construction and on a reset, and
 * present() leaves its text alone.
 */
#include "files_card.h"

#include "l10n/settings_texts.h"
#include "name_example.h"
#include "settings_fact.h"
#include "settings_view.h"
#include "state/export_settings.h"
#include "ui/controls/chip_flow.h"
#include "ui/controls/filter_chip.h"
#include "ui/controls/length_cap_hint.h"
#include "ui/theme/icon_provider.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

QString partLabel(const S& s, ReportNamePart part)
{
    switch (part) {
    case ReportNamePart::prefix:
        return settingsPartPrefix(s);
    case ReportNamePart::testName:
        return settingsPartTestName(s);
    case ReportNamePart::mode:
        return settingsPartMode(s);
    case ReportNamePart::program:
        return settingsPartProgram(s);
    case ReportNamePart::date:
        return settingsPartDate(s);
    case ReportNamePart::time:
        return settingsPartTime(s);
    }
    // Only a value outside the enumerators gets here, and its chip would have no words.
    return {};
}

// Plain text is set so that characters which look like markup are shown as they are rather than
// interpreted.
QLabel* wrappedText(double size, const QColor& colour, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(ThemeFonts::text(size));
    setTextColour(*label, colour);
    return label;
}

} // namespace

// The label, the field and the length hint are children of m_prefixRow, so hiding that one widget
// takes all three away. The field exists before the hint, which is built on it.
FilesCard::FilesCard(ExportSettings& settings, QWidget* parent)
    : SectionCard(parent), m_settings(settings),
      m_text(wrappedText(12.5, ThemeColors::textMuted(), this)), m_folder(new SettingsFact(this)),
      m_caption(wrappedText(12, ThemeColors::textMuted(), this)), m_prefixRow(new QWidget(this)),
      m_prefixLabel(new QLabel(m_prefixRow)),
      m_prefixField(new QLineEdit(settings.naming().prefix(), m_prefixRow)),
      m_prefixCapHint(
          new LengthCapHint(*m_prefixField, ReportNaming::maxPrefixLength, *m_prefixRow)),
      m_warning(wrappedText(12.5, ThemeColors::warning(), this)), m_example(new NameExample(this)),
      m_useEveryPart(new QPushButton(this))
{
    // A path keeps its start and its end; the middle is the part one can guess.
    m_folder->setElideMode(Qt::ElideMiddle);
    m_caption->setFont(ThemeFonts::text(12, QFont::DemiBold));

    auto* chips = new QWidget(this);
    auto* flow = new ChipFlow(chips);
    for (const ReportNamePart part : allReportNameParts) {
        auto* chip = new FilterChip(std::nullopt, chips);
        // The naming decides what is on; a click only asks, and present() follows the answer.
        connect(chip, &FilterChip::clicked, this,
                [this, part](bool on) { m_settings.togglePart(part, on); });
        // The part's enum value is the index, here as in present(), where the same index reads
        // view.partOn. The enumerators must therefore stay within the size of both arrays.
        m_chips[size_t(part)] = chip;
        flow->addWidget(chip);
    }

    m_prefixLabel->setFont(ThemeFonts::text(12.5));
    setTextColour(*m_prefixLabel, ThemeColors::textMuted());
    m_prefixLabel->setBuddy(m_prefixField);
    m_prefixField->setMaximumWidth(320);
    // Only what the operator types is stored; the field being filled is not an edit.
    connect(m_prefixField, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_settings.setPrefix(text); });
    auto* prefixLines = new QVBoxLayout(m_prefixRow);
    prefixLines->setContentsMargins(0, 0, 0, 0);
    prefixLines->setSpacing(6);
    auto* prefixRow = new QHBoxLayout;
    prefixRow->setContentsMargins(0, 0, 0, 0);
    prefixRow->setSpacing(10);
    prefixRow->addWidget(m_prefixLabel);
    prefixRow->addWidget(m_prefixField, 1);
    prefixRow->addStretch(0);
    prefixLines->addLayout(prefixRow);
    prefixLines->addWidget(m_prefixCapHint);

    m_useEveryPart->setProperty("flat", true);
    // A little padding only, so its words end where the card's other content does.
    m_useEveryPart->setStyleSheet(QStringLiteral("padding: 0 4px;"));
    m_useEveryPart->setIcon(IconProvider::icon(IconGlyph::restartAlt, ThemeColors::accentText()));
    m_useEveryPart->setIconSize(QSize(18, 18));
    m_useEveryPart->setCursor(Qt::PointingHandCursor);
    connect(m_useEveryPart, &QPushButton::clicked, this, &FilesCard::useEveryPartNow);
    auto* actions = new QHBoxLayout;
    actions->setContentsMargins(0, 0, 0, 0);
    actions->addStretch(1);
    actions->addWidget(m_useEveryPart);

    body()->setSpacing(10);
    body()->addWidget(m_text);
    body()->addWidget(m_folder);
    body()->addSpacing(2);
    body()->addWidget(m_caption);
    body()->addWidget(chips);
    body()->addWidget(m_prefixRow);
    body()->addWidget(m_warning);
    body()->addWidget(m_example);
    body()->addLayout(actions);
}

// Tells whether the row was hidden by present(), regardless of whether the card is on screen;
// warningShown() works the same way.
bool FilesCard::prefixFieldShown() const
{
    return !m_prefixRow->isHidden();
}

bool FilesCard::warningShown() const
{
    return !m_warning->isHidden();
}

QString FilesCard::warning() const
{
    return m_warning->text();
}

void FilesCard::present(const S& s, const SettingsView& view)
{
    setTitle(settingsFilesTitle(s));
    setSubtitle(settingsFilesSubtitle(s));
    m_text->setText(settingsFilesText(s));
    m_folder->set(settingsFolder(s), view.folder);
    m_caption->setText(settingsBuildNameFrom(s));
    for (const ReportNamePart part : allReportNameParts) {
        FilterChip* chip = m_chips[size_t(part)];
        chip->setText(partLabel(s, part));
        // The view has the last word: a chip whose click the naming did not accept returns to its
        // real state here.
        chip->setChecked(view.partOn[size_t(part)]);
    }
    m_prefixLabel->setText(settingsPrefixField(s));
    m_prefixField->setAccessibleName(settingsPrefixField(s));
    m_prefixCapHint->setText(settingsPrefixAtCap(s, ReportNaming::maxPrefixLength));
    // The field's text is not set along with its label, so a refresh while the operator is typing
    // moves neither the text nor the cursor.
    m_prefixRow->setVisible(view.prefixFieldShown);
    m_warning->setText(settingsNothingOn(s));
    m_warning->setVisible(view.nothingOnWarning);
    m_example->setCaption(settingsExample(s));
    m_example->setLines({view.exampleCsv, view.exampleJson});
    m_useEveryPart->setText(settingsUseEveryPart(s));
}

// The reset comes first, so that the prefix read back is the one the settings now hold. The field
// has to be filled here because present() does not do it. setText() does not emit textEdited, so
// this is not stored again as an edit.
void FilesCard::useEveryPartNow()
{
    m_settings.reset();
    m_prefixField->setText(m_settings.naming().prefix());
}

} // namespace corvane
