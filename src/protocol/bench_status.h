#pragma once

#include "domain/json.h"

#include <optional>

#include <QString>
#include <QtGlobal>

namespace corvane {

// The two status words of the bench, the manager's and the analyzer's, and what they say
// about the bench as a whole.
class BenchStatus {
public:
    explicit BenchStatus(quint32 manager = 0, quint32 analizer = 0)
        : m_manager(manager), m_analizer(analizer)
    {
    }

    quint32 manager() const { return m_manager; }
    quint32 analizer() const { return m_analizer; }

    bool operator==(const BenchStatus&) const = default;

    // "BenchStatus(manager: 0x1ff, analizer: 0xe0)"
    QString toString() const;
    // {"mSts": manager, "aSts": analizer}
    Json toJson() const;

    // The words as a frame carries them: "mSts" / "aSts", or their long forms when the short
    // key is absent or null. A wider reading keeps its low 32 bits. Absent when the key is
    // missing or holds no number; throws WireValueException for a non-finite number.
    static std::optional<quint32> readManager(const Json& object);
    static std::optional<quint32> readAnalizer(const Json& object);

    // This status with the words `object` carries; absent when it carries neither.
    std::optional<BenchStatus> merge(const Json& object) const;
    // The words `object` carries, a missing one read as 0; absent when it carries neither.
    static std::optional<BenchStatus> tryParse(const Json& object);
    // A whole status from a status message: its words, or else its analyzer flags with the
    // manager word 0.
    static BenchStatus fromStatusMessage(const Json& object);
    // This status updated by a status message: only the words the message carries replace
    // ours. A message in flag form carries the analyzer word alone, so the manager word is kept.
    BenchStatus withWordsFrom(const Json& object) const;

    // Whether `bit` (one bit value) is set in that word.
    bool analizerHas(quint32 bit) const { return (m_analizer & bit) != 0; }
    bool managerHas(quint32 bit) const { return (m_manager & bit) != 0; }

    bool escPassthrough() const;
    bool otaInProgress() const;
    // The manager is flashing firmware or bridging the ESC, so the analyzer is stopped.
    bool benchBusyElsewhere() const;
    // The analyzer has reported and is not stopped on purpose: its flags mean something.
    bool analizerRunning() const;
    bool profileLoadFailed() const;
    bool hasConfigProfile() const;
    // While faulted, nothing that runs the motor may run.
    bool faulted() const;

private:
    quint32 m_manager;
    quint32 m_analizer;
};

} // namespace corvane
