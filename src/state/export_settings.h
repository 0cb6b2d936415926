#pragma once

#include "domain/report_naming.h"

#include <QObject>
#include <QString>

namespace corvane {

class Preferences;

// The operator's report naming, kept under "reportNaming" as the naming's JSON text.
class ExportSettings : public QObject {
    Q_OBJECT

public:
    // Restores the stored naming at once, before anyone can listen; a stored value that is
    // not a JSON object leaves the default.
    explicit ExportSettings(Preferences& preferences, QObject* parent = nullptr);

    const ReportNaming& naming() const { return m_naming; }
    void setPrefix(const QString& prefix);
    void togglePart(ReportNamePart part, bool on);
    // Back to the default naming.
    void reset();

signals:
    void changed();

private:
    void restore();
    void replace(ReportNaming naming);

    Preferences& m_preferences;
    ReportNaming m_naming;
};

} // namespace corvane
