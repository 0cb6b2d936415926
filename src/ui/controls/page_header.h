#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace corvane {

// The title bar of a full page: a back arrow, the page's title and a line under it. The
// arrow is the page's only way back; Escape belongs to the window, which disarms with it.
class PageHeader : public QWidget {
    Q_OBJECT

public:
    explicit PageHeader(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setSubtitle(const QString& subtitle);
    // The back arrow's tooltip and the name a screen reader gives it.
    void setBackText(const QString& text);

    QString title() const;
    QString subtitle() const;
    QToolButton* backButton() const { return m_back; }

signals:
    void backRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QToolButton* m_back;
    QLabel* m_title;
    QLabel* m_subtitle;
};

} // namespace corvane
