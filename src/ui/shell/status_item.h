#pragma once

#include <QAbstractButton>

class QLabel;

namespace corvane {

class ElidedLabel;

// One item of the status bar: its caption in small capitals, then its value on one line,
// ending in "…" when the item is too narrow. A click, or Space with the focus on it, goes
// where the item leads.
class StatusItem : public QAbstractButton {
    Q_OBJECT

public:
    // How the value reads: a name that matters, a plain value, or a stand-in for nothing.
    enum class Emphasis { strong, plain, dimmed };

    explicit StatusItem(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    void setValue(const QString& value, Emphasis emphasis);
    // A short muted word after the value that qualifies it, and the sentence its tooltip
    // gives; an empty tag shows nothing.
    void setTag(const QString& tag, const QString& explanation);

    QString caption() const;
    QString value() const;
    // The tag as shown, empty while there is none.
    QString tag() const;
    Emphasis emphasis() const { return m_emphasis; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void describe();

    QLabel* m_caption;
    ElidedLabel* m_value;
    QLabel* m_tag;
    QString m_tagExplanation;
    Emphasis m_emphasis = Emphasis::plain;
    bool m_hovered = false;
    bool m_keyboardFocus = false;
};

} // namespace corvane
