#pragma once

#include "domain/profile_insight.h"
#include "ui/controls/section_card.h"

#include <QList>

class QLabel;
class QVBoxLayout;

namespace corvane {

class ActionNote;
class S;

// What the draft's numbers add up to: the worked-out facts as rows of label, value and note,
// then a warning note for each combination that cannot be right, or a green line when there
// is none.
class InsightCard : public SectionCard {
    Q_OBJECT

public:
    explicit InsightCard(QWidget* parent = nullptr);

    void set(const S& s, const ProfileInsight& insight);

    // What is on show, for tests: the facts' rows as "label · value · note" and the notes.
    QStringList factTexts() const;
    QStringList warningTexts() const;
    bool showsSound() const;

private:
    struct Row {
        QLabel* label;
        QLabel* note;
        QLabel* value;
    };

    QList<Row> m_rows;
    QVBoxLayout* m_warnings;
    QList<ActionNote*> m_notes;
    ActionNote* m_sound;
};

} // namespace corvane
