#pragma once

#include <QStringList>
#include <QWidget>

namespace corvane {

// The example box of the report files card: a caption over file names in a monospaced face.
// A name has no blanks to break at, so a long one wraps wherever the line ends instead of
// being cut or widening the card.
class NameExample : public QWidget {
    Q_OBJECT

public:
    explicit NameExample(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    void setLines(const QStringList& lines);
    const QString& caption() const { return m_caption; }
    const QStringList& lines() const { return m_lines; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The height the caption and the lines take at `width`; draws them when given a painter.
    int layOut(int width, QPainter* painter) const;

    QString m_caption;
    QStringList m_lines;
};

} // namespace corvane
