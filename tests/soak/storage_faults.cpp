/*
 * Switches faults of the report writer and of an optional small disk one at a time, counting by
 * name each one that turns on. The writer holds its own fault, while the disk's two states are
 * mirrored in flags here.
 */
#include "storage_faults.h"

#include "support/faulty_file_writer.h"
#include "support/small_file_system.h"

namespace corvane::soak {

using testing::FaultyFileWriter;

StorageFaults::StorageFaults(FaultyFileWriter& writer, testing::SmallFileSystem* disk)
    : m_writer(writer), m_disk(disk)
{
}

QString StorageFaults::nameOf(Kind kind)
{
    switch (kind) {
    case Kind::reportsRefused:
        return QStringLiteral("report writes refused");
    case Kind::reportsTorn:
        return QStringLiteral("report writes torn");
    case Kind::diskFull:
        return QStringLiteral("disk full");
    case Kind::readOnly:
        return QStringLiteral("read-only folder");
    }
    return {};
}

void StorageFaults::flipOne(SoakRandom& random)
{
    // Without a disk only the first two kinds can be drawn, which keeps toggle() away from a null
    // m_disk; this relies on the order of the enum.
    const int kinds = m_disk ? 4 : 2;
    toggle(Kind(random.between(0, kinds - 1)));
}

void StorageFaults::toggle(Kind kind)
{
    bool on = false;
    switch (kind) {
    case Kind::reportsRefused:
    case Kind::reportsTorn: {
        const FaultyFileWriter::Fault fault = kind == Kind::reportsRefused
                                                  ? FaultyFileWriter::Fault::refuse
                                                  : FaultyFileWriter::Fault::tear;
        // The writer has one fault at a time: tearing replaces refusing, and asking for the
        // current fault again clears it.
        on = m_writer.fault() != fault;
        m_writer.setFault(on ? fault : FaultyFileWriter::Fault::none);
        break;
    }
    case Kind::diskFull:
        on = !m_diskFull;
        if (on)
            m_disk->fill();
        else
            m_disk->unfill();
        m_diskFull = on;
        break;
    case Kind::readOnly:
        // A file system with a journal open for writing cannot be made read-only: no flip.
        if (!m_disk->setReadOnly(!m_readOnly))
            return;
        m_readOnly = !m_readOnly;
        on = m_readOnly;
        break;
    }
    if (on)
        ++m_injected[nameOf(kind)];
}

void StorageFaults::calm()
{
    m_writer.setFault(FaultyFileWriter::Fault::none);
    // The flag stays set if the disk does not become writable, so journalMayFail() still says so.
    if (m_readOnly && m_disk->setReadOnly(false))
        m_readOnly = false;
    if (m_disk)
        m_disk->unfill();
    m_diskFull = false;
}

} // namespace corvane::soak
