#pragma once

#include <QWidget>

namespace corvane {

class S;

// The green pill that marks the bench's active profile.
class ActivePill : public QWidget {
    Q_OBJECT

public:
    explicit ActivePill(QWidget* parent = nullptr);

    void setCatalogue(const S& s);
    QString text() const { return m_text; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};

} // namespace corvane
