#pragma once

#include <QLabel>

namespace corvane {

// A one-line label that ends in "…" when its text does not fit, and gives the whole text as
// its tooltip then. It asks for no width of its own, so a row can shrink it.
class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString fullText() const { return m_text; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void elide();

    QString m_text;
};

} // namespace corvane
