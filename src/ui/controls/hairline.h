#pragma once

#include <QWidget>

namespace corvane {

// A one-pixel line in the border colour between two parts of a bar or a page.
class Hairline : public QWidget {
    Q_OBJECT

public:
    explicit Hairline(Qt::Orientation orientation, QWidget* parent = nullptr);
};

} // namespace corvane
