#pragma once

#include <optional>

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace corvane {

// A card on the page: an optional header (step badge, title, subtitle, trailing control) and
// a body 12 px under it. When told to expand, the body takes the height the card is given.
class SectionCard : public QWidget {
    Q_OBJECT

public:
    static constexpr int defaultPadding = 16;
    static constexpr int headerGap = 12;
    static constexpr int badgeSize = 22;

    explicit SectionCard(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setSubtitle(const QString& subtitle);
    // A number in an accent-washed circle before the title; none hides it.
    void setStep(std::optional<int> step);
    // A control at the right end of the header; the card takes it over.
    void setTrailing(QWidget* trailing);
    void setPadding(int padding);
    void setExpand(bool expand);

    // Where the caller puts the card's content.
    QVBoxLayout* body() const { return m_body; }
    QString title() const;
    QString subtitle() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateHeader();

    QVBoxLayout* m_outer;
    QWidget* m_header;
    QLabel* m_badge;
    QLabel* m_title;
    QLabel* m_subtitle;
    QHBoxLayout* m_headerRow;
    QWidget* m_trailing = nullptr;
    QVBoxLayout* m_body;
};

} // namespace corvane
