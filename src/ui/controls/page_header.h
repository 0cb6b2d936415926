#pragma once

#include <QWidget>

class QToolButton;

namespace corvane {

class ElidedLabel;

// The title bar of a full page: a back arrow, the page's title and a line under it, each cut
// short with "…" (the whole text in its tooltip) when the bar is too narrow. The arrow is the
// page's only way back; Escape belongs to the window, which disarms with it.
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
    ElidedLabel* m_title;
    ElidedLabel* m_subtitle;
};

} // namespace corvane
