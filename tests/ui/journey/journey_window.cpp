#include "journey_window.h"

#include "state/virtual_bench_choice.h"

#include <QDir>
#include <QFileInfo>

namespace corvane::testing {

std::optional<QString> TypedFileNames::saveFileName(QWidget*, const QString&,
                                                    const QString& suggestedName, const QString&)
{
    // The offered name may carry a folder of its own; the operator keeps only its name.
    const QString path = QDir(m_folder).filePath(QFileInfo(suggestedName).fileName());
    m_saved.append(path);
    return path;
}

std::optional<QString> TypedFileNames::openFileName(QWidget*, const QString&, const QString&)
{
    return std::exchange(m_toOpen, std::nullopt);
}

bool KeepingDesktop::hand(const QString& path)
{
    m_handed.append(path);
    return true;
}

JourneyWindow::JourneyWindow(std::optional<QString> reportsFolder, ReportsReading reading)
    : m_app({}, std::move(reportsFolder), reading), m_dialogs(m_files.path()),
      m_desktop(m_files.path())
{
    // The bench is on the radio from the start, but nothing is heard while the adapter is
    // unusable; taking the offer brings the radio, and so the bench, to life.
    SimRadio& radio = m_app.radio();
    radio.setAdapterState(AdapterState::unsupported);
    m_app.composition().virtualBench().setPutOnAir([this, &radio] {
        radio.setAdapterState(AdapterState::poweredOn);
        m_onAir = true;
    });
    m_window = std::make_unique<CorvaneApp>(m_app.composition(), m_app.preferences(), m_app.clock,
                                            m_dialogs, m_desktop);
}

JourneyWindow::~JourneyWindow() = default;

} // namespace corvane::testing
