#pragma once

#include "ui/controls/section_card.h"

#include <QStringList>

namespace corvane {

struct WindowContext;

// The benches connected to before, most recent first, as the link keeps them.
class HistoryCard : public SectionCard {
    Q_OBJECT

public:
    explicit HistoryCard(WindowContext& context, QWidget* parent = nullptr);

    // The names listed, or the one empty line.
    QStringList lines() const;

private:
    void refresh();

    WindowContext& m_context;
};

} // namespace corvane
