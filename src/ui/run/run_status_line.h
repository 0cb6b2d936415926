#pragma once

#include "ui/shell/app_tab.h"
#include "ui/theme/icon_glyph.h"
#include "ui/theme/note_tone.h"

#include <functional>
#include <optional>

#include <QColor>
#include <QString>
#include <QWidget>

namespace corvane {

class DockDismiss;
class DockJump;
class DockLine;
struct WindowContext;

// Something the dock has to say: the bench's cut or refusal, a warning, a handler's outcome.
struct StatusNote {
    QString text;
    NoteTone tone = NoteTone::info;
    // How to make it go away; none, and it cannot be dismissed.
    std::function<void()> dismiss;
};

// A place to go to fix what blocks the screen.
struct StatusLink {
    QString text;
    AppTab tab;
};

// Where the screen stands when there is no note.
struct StatusStage {
    QString text;
    IconGlyph icon = IconGlyph::info;
    QColor colour;
    std::optional<StatusLink> link;
};

// The dock's status line: a note with its tone's icon and colour (and a dismiss control when
// it can go), or the stage with its own icon and colour and an optional link to another tab.
// The owner decides what to show.
class RunStatusLine : public QWidget {
    Q_OBJECT

public:
    explicit RunStatusLine(WindowContext& context, QWidget* parent = nullptr);

    void showNote(const StatusNote& note);
    void showStage(const StatusStage& stage);

    QString text() const;
    IconGlyph icon() const { return m_icon; }
    QColor colour() const { return m_colour; }
    bool isNote() const { return m_isNote; }
    DockDismiss& dismissButton() const { return *m_dismiss; }
    DockJump& linkButton() const { return *m_link; }
    std::optional<AppTab> linkTab() const { return m_linkTab; }

private:
    void retranslate();

    WindowContext& m_context;
    DockLine* m_line;
    DockDismiss* m_dismiss;
    DockJump* m_link;
    std::function<void()> m_onDismiss;
    std::optional<AppTab> m_linkTab;
    IconGlyph m_icon = IconGlyph::info;
    QColor m_colour;
    bool m_isNote = false;
};

} // namespace corvane
