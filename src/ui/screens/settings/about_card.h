#pragma once

#include "ui/controls/section_card.h"

class QLabel;

namespace corvane {

class S;
class SettingsFact;
struct SettingsView;

// The product, who makes it, this build's version and the connected bench's firmware.
class AboutCard : public SectionCard {
    Q_OBJECT

public:
    explicit AboutCard(QWidget* parent = nullptr);

    void present(const S& s, const SettingsView& view);

    const SettingsFact& developer() const { return *m_developer; }
    const SettingsFact& appVersion() const { return *m_appVersion; }
    const SettingsFact& benchFirmware() const { return *m_benchFirmware; }
    QString productLines() const;

private:
    QLabel* m_product;
    QLabel* m_subtitle;
    SettingsFact* m_developer;
    SettingsFact* m_appVersion;
    SettingsFact* m_benchFirmware;
};

} // namespace corvane
