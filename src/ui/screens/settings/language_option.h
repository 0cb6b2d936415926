#pragma once

#include <QRadioButton>

namespace corvane {

// One row of the language card: a radio mark, the language's name and, when given, a second
// line under it; the chosen row is tinted with the accent. The rows of one card are siblings
// and exclusive, so the arrow keys move between them as between radio buttons.
class LanguageOption : public QRadioButton {
    Q_OBJECT

public:
    static constexpr int singleLineHeight = 44;
    static constexpr int twoLineHeight = 56;

    explicit LanguageOption(QWidget* parent = nullptr);

    // An empty detail shows the name alone.
    void setTexts(const QString& name, const QString& detail);
    const QString& detail() const { return m_detail; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The whole row answers, not only the mark.
    bool hitButton(const QPoint& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString m_detail;
    bool m_hovered = false;
};

} // namespace corvane
