#pragma once

#include <QWidget>

class QLabel;

namespace corvane {

class ElidedLabel;
struct WindowContext;

// The 46 px strip over the compact layout: the product's name and what it is.
class MobileHeader : public QWidget {
    Q_OBJECT

public:
    static constexpr int stripHeight = 46;

    explicit MobileHeader(WindowContext& context, QWidget* parent = nullptr);

private:
    void retranslate();

    WindowContext& m_context;
    QLabel* m_name;
    ElidedLabel* m_subtitle;
};

} // namespace corvane
