#pragma once

#include "platform/file_writer.h"

#include <atomic>

#include <QString>

namespace corvane::testing {

// A file writer whose disk misbehaves on demand, switched at any moment: the write is
// refused with the system's words, or it lands torn (the first half only) while reporting
// success, which only the read-back can catch. The verification itself stays the product's.
class FaultyFileWriter final : public FileWriter {
public:
    enum class Fault { none, refuse, tear };

    void setFault(Fault fault) { m_fault = fault; }
    Fault fault() const { return m_fault; }
    int writes() const { return m_writes; }
    static QString refusal() { return QStringLiteral("No space left on device"); }

protected:
    std::optional<FileWriteFailure> replace(const QString& path,
                                            QByteArrayView bytes) const override
    {
        ++m_writes;
        switch (m_fault.load()) {
        case Fault::none:
            break;
        case Fault::refuse:
            return FileWriteFailure{FileWriteFailure::Step::write, path, refusal(), 0, 0};
        case Fault::tear:
            FileWriter::replace(path, bytes.first(bytes.size() / 2));
            return std::nullopt;
        }
        return FileWriter::replace(path, bytes);
    }

private:
    std::atomic<Fault> m_fault = Fault::none;
    mutable std::atomic<int> m_writes = 0;
};

} // namespace corvane::testing
