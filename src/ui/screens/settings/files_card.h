#pragma once

#include "domain/report_naming.h"
#include "ui/controls/section_card.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace corvane {

class ExportSettings;
class FilterChip;
class LengthCapHint;
class NameExample;
class S;
class SettingsFact;
struct SettingsView;

// How report files are named and where they land: the folder, a chip per part of the name,
// the prefix while that part is on, a warning when no part is, and an example of the names.
// The prefix field keeps what the operator typed: it is filled from the stored naming once,
// and again only when every part is brought back. It takes as much as a file name can hold
// whole beside the other parts, and says so when it is full.
class FilesCard : public SectionCard {
    Q_OBJECT

public:
    explicit FilesCard(ExportSettings& settings, QWidget* parent = nullptr);

    void present(const S& s, const SettingsView& view);

    FilterChip* chip(ReportNamePart part) const { return m_chips[size_t(part)]; }
    QLineEdit* prefixField() const { return m_prefixField; }
    const LengthCapHint& prefixCapHint() const { return *m_prefixCapHint; }
    bool prefixFieldShown() const;
    bool warningShown() const;
    QString warning() const;
    const NameExample& example() const { return *m_example; }
    QPushButton* useEveryPart() const { return m_useEveryPart; }
    const SettingsFact& folder() const { return *m_folder; }

private:
    void useEveryPartNow();

    ExportSettings& m_settings;
    QLabel* m_text;
    SettingsFact* m_folder;
    QLabel* m_caption;
    std::array<FilterChip*, 6> m_chips{};
    QWidget* m_prefixRow;
    QLabel* m_prefixLabel;
    QLineEdit* m_prefixField;
    LengthCapHint* m_prefixCapHint;
    QLabel* m_warning;
    NameExample* m_example;
    QPushButton* m_useEveryPart;
};

} // namespace corvane
