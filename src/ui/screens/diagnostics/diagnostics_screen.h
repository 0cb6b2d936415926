#pragma once

#include <QWidget>

class QPushButton;
class QVBoxLayout;

namespace corvane {

class BenchHealth;
class BenchVerdict;
class ControlCommand;
class LoadCellCheckCard;
class PageHeader;
class SectionCard;
struct WindowContext;

// The bench's two status words laid out subsystem by subsystem: a full page over the shell,
// left by its back arrow. It follows the words, the link and the language as they change.
class DiagnosticsScreen : public QWidget {
    Q_OBJECT

public:
    explicit DiagnosticsScreen(WindowContext& context, QWidget* parent = nullptr);

    // Pushes a new page onto the window's page stack and hands it back.
    static DiagnosticsScreen* open(WindowContext& context);

    PageHeader* header() const { return m_header; }
    BenchVerdict* verdict() const { return m_verdict; }
    SectionCard* managerCard() const { return m_manager; }
    SectionCard* analyzerCard() const { return m_analyzer; }
    SectionCard* warningsCard() const { return m_warnings; }
    SectionCard* wordsCard() const { return m_words; }
    LoadCellCheckCard* loadCellCard() const { return m_loadCell; }
    // Offered while the bench reports its load cell untared; none otherwise.
    QPushButton* tareButton() const { return m_tare; }

private:
    void refresh();
    void fillManager(const BenchHealth& health);
    void fillAnalyzer(const BenchHealth& health);
    void fillWarnings(const BenchHealth& health);
    // Under the analyzer's operations while the load cell reads untared.
    void offerTare(QVBoxLayout* body);
    void tare();

    WindowContext& m_context;
    PageHeader* m_header;
    SectionCard* m_verdictCard;
    BenchVerdict* m_verdict;
    SectionCard* m_manager;
    SectionCard* m_analyzer;
    SectionCard* m_warnings;
    SectionCard* m_words;
    LoadCellCheckCard* m_loadCell;
    ControlCommand* m_tareCommand;
    QPushButton* m_tare = nullptr;
    QString m_tareFailure;
};

} // namespace corvane
