#pragma once

#include "ui/shell/app_tab.h"

#include <QWidget>

namespace corvane {

class EmptyState;
struct WindowContext;

// The tab of a screen this build does not have yet: it says what will be there, and shows
// nothing that looks like it works.
class UnbuiltScreen : public QWidget {
    Q_OBJECT

public:
    UnbuiltScreen(WindowContext& context, AppTab tab, QWidget* parent = nullptr);

private:
    void retranslate();

    WindowContext& m_context;
    AppTab m_tab;
    EmptyState* m_empty;
};

} // namespace corvane
