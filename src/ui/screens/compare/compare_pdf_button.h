#pragma once

#include "ui/export/compare_export.h"

#include <functional>
#include <optional>

#include <QWidget>

class QPushButton;

namespace corvane {

class ControlCommand;
struct WindowContext;

// "Export PDF" on a compare page, at the right of its row: asks where, writes the page's PDF
// away from the event loop and tells the operator how it went. Disabled while a PDF is being
// written.
class ComparePdfButton : public QWidget {
    Q_OBJECT

public:
    // What the PDF holds, asked for at each click in the language of the moment, and the
    // file name the save dialog offers.
    struct Export {
        ComparePdfContent content;
        QString suggestedName;
    };
    using Contents = std::function<Export()>;

    ComparePdfButton(WindowContext& context, Contents contents, QWidget* parent = nullptr);

    void retranslate();
    QPushButton* button() const { return m_button; }

private:
    void tell(const ExportOutcome& outcome);

    WindowContext& m_context;
    Contents m_contents;
    QPushButton* m_button;
    CompareExport m_export;
    ControlCommand* m_writing;
};

} // namespace corvane
