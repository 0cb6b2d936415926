#include "low_voltage_card.h"

#include "l10n/low_voltage_texts.h"
#include "state/low_voltage_setting.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_fonts.h"
#include "ui/theme/widget_colours.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace corvane {

namespace {

constexpr double voltsStep = 0.05;

} // namespace

LowVoltageCard::LowVoltageCard(LowVoltageSetting& setting, QWidget* parent)
    : SectionCard(parent), m_setting(setting), m_toggle(new QCheckBox(this)),
      m_toggleText(new QLabel(this)), m_volts(new QDoubleSpinBox(this)), m_unit(new QLabel(this)),
      m_note(new QLabel(this))
{
    m_volts->setRange(LowVoltageCut::minVoltsPerCell, LowVoltageCut::maxVoltsPerCell);
    m_volts->setDecimals(2);
    m_volts->setSingleStep(voltsStep);
    // Numbers are written with a point everywhere in the application, whatever the system.
    m_volts->setLocale(QLocale::c());
    // A value half typed is no setting yet: it is taken when the field lets go of it.
    m_volts->setKeyboardTracking(false);
    // The theme draws no arrows; the arrow keys and the wheel still step it.
    m_volts->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_volts->setFixedWidth(72);
    m_toggleText->setTextFormat(Qt::PlainText);
    m_toggleText->setWordWrap(true);
    m_toggleText->setFont(ThemeFonts::text(12.5));
    m_toggleText->setCursor(Qt::PointingHandCursor);
    m_toggleText->installEventFilter(this);
    m_unit->setFont(ThemeFonts::text(12.5));
    m_note->setTextFormat(Qt::PlainText);
    m_note->setWordWrap(true);
    m_note->setFont(ThemeFonts::text(12.5));
    setTextColour(*m_note, ThemeColors::textMuted());

    connect(m_toggle, &QCheckBox::toggled, this, [this](bool on) { m_setting.setOn(on); });
    connect(m_volts, &QDoubleSpinBox::valueChanged, this,
            [this](double volts) { m_setting.setVoltsPerCell(volts); });

    auto* switchRow = new QHBoxLayout;
    switchRow->setContentsMargins(0, 0, 0, 0);
    switchRow->setSpacing(4);
    switchRow->addWidget(m_toggle, 0, Qt::AlignTop);
    switchRow->addWidget(m_toggleText, 1);
    auto* voltsRow = new QHBoxLayout;
    voltsRow->setContentsMargins(0, 0, 0, 0);
    voltsRow->setSpacing(8);
    voltsRow->addWidget(m_volts);
    voltsRow->addWidget(m_unit);
    voltsRow->addStretch(1);
    body()->setSpacing(10);
    body()->addLayout(switchRow);
    body()->addLayout(voltsRow);
    body()->addWidget(m_note);
}

void LowVoltageCard::present(const S& s, const std::optional<MotorProfile>& activeProfile)
{
    const LowVoltageCut& cut = m_setting.cut();
    setTitle(lowVoltageTitle(s));
    setSubtitle(lowVoltageSubtitle(s));
    m_toggleText->setText(lowVoltageSwitch(s));
    m_toggle->setAccessibleName(lowVoltageSwitch(s));
    m_unit->setText(lowVoltageUnit(s));
    m_volts->setAccessibleName(lowVoltageFieldName(s));
    // The field inside takes the focus, so it carries the name too.
    if (auto* edit = m_volts->findChild<QLineEdit*>())
        edit->setAccessibleName(lowVoltageFieldName(s));
    {
        // Showing the setting is no request to change it.
        const QSignalBlocker toggleQuiet(m_toggle);
        const QSignalBlocker voltsQuiet(m_volts);
        m_toggle->setChecked(cut.on);
        m_volts->setValue(cut.voltsPerCell);
    }
    m_volts->setEnabled(cut.on);
    m_note->setText(lowVoltageNote(s, cut, activeProfile));
}

bool LowVoltageCard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_toggleText && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        m_toggle->click();
        return true;
    }
    return SectionCard::eventFilter(watched, event);
}

QString LowVoltageCard::note() const
{
    return m_note->text();
}

} // namespace corvane
