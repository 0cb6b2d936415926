#pragma once

#include <vector>

#include <QByteArray>

namespace corvane {

// Where the report store sends the reports that leave its folder.
class ArchiveSink {
public:
    virtual ~ArchiveSink() = default;

    // Commits every report, in one transaction, before it returns; throws
    // ArchiveUnavailableException when it could not, and then nothing was committed.
    virtual void archive(const std::vector<QByteArray>& reportsJson) = 0;
    // How many reports the folder keeps for the archive because it could not take them.
    virtual void setWaiting(int count) = 0;
};

} // namespace corvane
