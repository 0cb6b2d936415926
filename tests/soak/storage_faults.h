#pragma once

#include "soak_random.h"

#include <map>

#include <QString>

namespace corvane::testing {
class FaultyFileWriter;
class SmallFileSystem;
} // namespace corvane::testing

namespace corvane::soak {

// The disk's bad day, switched at random like the bench's faults: report writes refused or
// landing torn (through the application's report writer), and, where the reports folder is a
// small file system of its own, the disk filled to the last byte or made read-only.
class StorageFaults {
public:
    enum class Kind { reportsRefused, reportsTorn, diskFull, readOnly };

    // `disk` is none where no small file system could be mounted.
    StorageFaults(testing::FaultyFileWriter& writer, testing::SmallFileSystem* disk);

    void flipOne(SoakRandom& random);
    // Every storage fault off: the disk works again.
    void calm();
    // Whether the journal of a run recording now may be refused too.
    bool journalMayFail() const { return m_diskFull || m_readOnly; }

    const std::map<QString, int>& injected() const { return m_injected; }
    static QString nameOf(Kind kind);

private:
    void toggle(Kind kind);

    testing::FaultyFileWriter& m_writer;
    testing::SmallFileSystem* m_disk;
    bool m_diskFull = false;
    bool m_readOnly = false;
    std::map<QString, int> m_injected;
};

} // namespace corvane::soak
