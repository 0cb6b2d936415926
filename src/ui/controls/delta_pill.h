#pragma once

#include "domain/figure_delta.h"
#include "l10n/s.h"

#include <QString>
#include <QWidget>

namespace corvane {

// A small rounded badge saying how a figure moved between two runs: the verdict's colour and
// icon, and the change as its label. A figure that did not move always reads "unchanged".
class DeltaPill : public QWidget {
    Q_OBJECT

public:
    DeltaPill(const S& s, DeltaVerdict verdict, const QString& label, QWidget* parent = nullptr);

    void setDelta(const S& s, DeltaVerdict verdict, const QString& label);
    DeltaVerdict verdict() const { return m_verdict; }
    QString text() const { return m_text; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour() const;
    bool hasIcon() const { return m_verdict != DeltaVerdict::unknown; }

    DeltaVerdict m_verdict;
    QString m_text;
};

} // namespace corvane
