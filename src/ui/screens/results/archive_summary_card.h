#pragma once

#include "ui/controls/section_card.h"

#include <QDateTime>
#include <QStringList>

class QGridLayout;
class QLabel;
class QPushButton;

namespace corvane {

class S;

// The archive at a glance: how many reports of how many tests, of which devices, over what
// span, and the way to delete them all.
class ArchiveSummaryCard : public SectionCard {
    Q_OBJECT

public:
    struct Content {
        int reports = 0;
        int tests = 0;
        QStringList devices;
        QDateTime newest;
        QDateTime oldest;
    };

    explicit ArchiveSummaryCard(QWidget* parent = nullptr);

    void setContent(const S& s, const Content& content);

    // Label and value of each line, in order.
    QList<QPair<QString, QString>> facts() const;
    QPushButton* deleteAllButton() const { return m_deleteAll; }

signals:
    void deleteAllAsked();

private:
    QGridLayout* m_facts;
    QList<QPair<QLabel*, QLabel*>> m_lines;
    QLabel* m_kept;
    QPushButton* m_deleteAll;
};

} // namespace corvane
