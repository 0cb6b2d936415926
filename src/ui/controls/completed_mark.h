#pragma once

#include "l10n/s.h"

#include <QWidget>

namespace corvane {

// A pill reading "Completed" with a check, in the success colour, for a program that ran to
// the end of its schedule.
class CompletedMark : public QWidget {
    Q_OBJECT

public:
    explicit CompletedMark(const S& s, QWidget* parent = nullptr);

    void setCatalogue(const S& s);
    QString text() const { return m_text; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};

} // namespace corvane
