#pragma once

#include "ui/theme/icon_glyph.h"
#include "ui/theme/note_tone.h"

#include <optional>

#include <QWidget>

class QLabel;

namespace corvane {

// A short note in a tone, next to the action it is about: the tone's icon and the text in the
// tone's colour on a faint tint of it.
class ActionNote : public QWidget {
    Q_OBJECT

public:
    ActionNote(NoteTone tone, const QString& text, QWidget* parent = nullptr);

    NoteTone tone() const { return m_tone; }
    void setTone(NoteTone tone);
    QString text() const;
    void setText(const QString& text);
    // An icon that says more than the tone's own; none gives the tone's icon back.
    void setGlyph(std::optional<IconGlyph> glyph);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyTone();

    NoteTone m_tone;
    std::optional<IconGlyph> m_glyph;
    QLabel* m_icon;
    QLabel* m_text;
};

} // namespace corvane
