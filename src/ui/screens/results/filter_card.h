#pragma once

#include "domain/analyze_mode.h"
#include "ui/controls/section_card.h"
#include "ui/theme/icon_glyph.h"

#include <optional>
#include <vector>

#include <QList>
#include <QStringList>

class QLabel;
class QPushButton;

namespace corvane {

class ChipFlow;
class FilterChip;
class S;

// The archive's filters: a row of test chips, a row of device chips when the runs name two
// devices or more, and the button that starts picking runs to compare.
class FilterCard : public SectionCard {
    Q_OBJECT

public:
    struct Content {
        std::vector<AnalyzeMode> modes; // the tested kinds, in catalogue order
        QStringList devices;            // of every stored run
        std::optional<AnalyzeMode> mode;
        std::optional<QString> device;
        bool comparing = false;
    };

    explicit FilterCard(QWidget* parent = nullptr);

    void setContent(const S& s, const Content& content);

    // The "All" chip first.
    const QList<FilterChip*>& testChips() const { return m_testChips; }
    const QList<FilterChip*>& deviceChips() const { return m_deviceChips; }
    bool deviceRowShown() const;
    QPushButton* compareButton() const { return m_compare; }
    QString subtitle() const { return m_subtitle; }

signals:
    void modeChosen(std::optional<AnalyzeMode> mode);
    void deviceChosen(std::optional<QString> device);
    void compareAsked();

private:
    FilterChip* addChip(ChipFlow& flow, QList<FilterChip*>& chips, const QString& text,
                        std::optional<IconGlyph> glyph, bool chosen);
    static void clearChips(ChipFlow& flow, QList<FilterChip*>& chips);

    QString m_subtitle;
    QLabel* m_testLabel;
    QLabel* m_deviceLabel;
    QWidget* m_testRow;
    QWidget* m_deviceRow;
    ChipFlow* m_testFlow;
    ChipFlow* m_deviceFlow;
    QList<FilterChip*> m_testChips;
    QList<FilterChip*> m_deviceChips;
    QPushButton* m_compare;
};

} // namespace corvane
