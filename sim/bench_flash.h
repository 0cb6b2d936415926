#pragma once

#include "domain/motor_profile.h"

#include <optional>

#include <QList>
#include <QString>

namespace corvane {

// The virtual bench's flash: the profiles and the selected one, kept in a file so that they
// outlive the process, as a real bench's outlive a power cycle. Without a file nothing is
// kept and nothing read.
class BenchFlash {
public:
    struct Contents {
        QList<MotorProfile> profiles;
        QString activeName;
    };

    // `path` empty: a bench that forgets at power-off.
    explicit BenchFlash(QString path) : m_path(std::move(path)) {}

    // What the file holds; none when there is no file or it does not read as one (a file
    // of another kind is left as it lies and replaced at the next write).
    std::optional<Contents> read() const;
    // Replaces the file; a failure prints one "VirtualBench: " line and the bench goes on.
    void write(const Contents& contents) const;

private:
    QString m_path;
};

} // namespace corvane
