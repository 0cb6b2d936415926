#pragma once

#include <QWidget>

namespace corvane {

// One line of text that ends in "…" when it does not fit, and gives the whole text as its
// tooltip then. It asks for no width of its own, so a row can shrink it. Not a QLabel on
// purpose: a QLabel pointer to it would set the text past the elision.
class ElidedLabel : public QWidget {
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    const QString& text() const { return m_text; }
    void setAlignment(Qt::Alignment alignment);
    // Where the text gives way; at the right unless told otherwise.
    void setElideMode(Qt::TextElideMode mode);
    // Whether the text is cut short at the present width.
    bool isElided() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void updateTooltip();

    QString m_text;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::TextElideMode m_elideMode = Qt::ElideRight;
};

} // namespace corvane
