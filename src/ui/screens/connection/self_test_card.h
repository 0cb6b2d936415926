#pragma once

#include "ui/controls/section_card.h"

namespace corvane {

class BenchVerdict;
struct WindowContext;

// The bench's own verdict on its hardware, with the way to the diagnostics page.
class SelfTestCard : public SectionCard {
    Q_OBJECT

public:
    explicit SelfTestCard(WindowContext& context, QWidget* parent = nullptr);

    BenchVerdict* verdict() const { return m_verdict; }

private:
    void refresh();

    WindowContext& m_context;
    BenchVerdict* m_verdict;
};

} // namespace corvane
