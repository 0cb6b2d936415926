#pragma once

#include "domain/analysis_run.h"
#include "domain/display_units.h"
#include "domain/run_figure.h"
#include "l10n/s.h"

#include <optional>

#include <QColor>
#include <QWidget>

class QLabel;

namespace corvane {

class ElidedLabel;

// One run of a compared pair: a box with a stripe in the side's colour down its left edge,
// the run's caption, device, profile and when and how long it ran; its headline figure at the
// right when its program has one.
class RunSide : public QWidget {
    Q_OBJECT

public:
    static constexpr int stripeWidth = 3;

    explicit RunSide(QWidget* parent = nullptr);

    void setRun(const S& s, const QString& caption, const QColor& stripe, const AnalysisRun& run,
                const std::optional<RunFigure>& headline, const DisplayUnits& units = {});

    QString caption() const;
    QString device() const;
    QString profile() const;
    QString facts() const;
    // Empty when the run has no headline figure.
    QString headlineValue() const;
    QColor stripe() const { return m_stripe; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_stripe;
    QLabel* m_caption;
    ElidedLabel* m_device;
    QLabel* m_profile;
    QLabel* m_facts;
    QWidget* m_headline;
    QLabel* m_headlineLabel;
    QLabel* m_headlineValue;
};

} // namespace corvane
