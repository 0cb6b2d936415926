#pragma once

#include "l10n/s.h"

#include <QToolButton>

namespace corvane {

// A 26 px close button for a dock line, read out and tipped as "Dismiss".
class DockDismiss : public QToolButton {
    Q_OBJECT

public:
    static constexpr int buttonSize = 26;

    explicit DockDismiss(const S& s, QWidget* parent = nullptr);

    void setCatalogue(const S& s);
};

} // namespace corvane
