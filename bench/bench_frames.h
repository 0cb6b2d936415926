/*
 * Builds the JSON text of one telemetry sample as UTF-8 bytes. The result depends only on the
 * arguments, so the same index and status words give the same frame in every run.
 */
#pragma once

#include <QByteArray>
#include <QString>

namespace corvane::benchdata {

// A realistic telemetry frame of about 190 bytes whose readings vary with `i`, carrying the
// given status words.
inline QByteArray telemetryFrame(int i, quint32 manager, quint32 analizer)
{
    // Stamps advance by 20 per index and voltage falls slowly, while the other readings repeat
    // with differing periods. Index 0 gives 1200000 and 16.80; index 100 gives 1202000 and 16.73.
    return QStringLiteral("{\"type\":\"data\",\"ts\":%1,\"voltage\":%2,\"current\":%3,\"power\":%4,"
                          "\"rpm\":%5,\"thrust\":%6,\"escTemp\":%7,\"motorTemp\":%8,"
                          "\"targetThrottle\":%9,\"success\":true,")
               .arg(1200000 + i * 20)
               .arg(16.8 - i * 0.0007, 0, 'f', 2)
               .arg(10.0 + (i % 97) * 0.13, 0, 'f', 2)
               .arg(168.0 + (i % 89) * 1.7, 0, 'f', 1)
               .arg(12000 + (i % 113) * 37)
               .arg(0.8 + (i % 71) * 0.0013, 0, 'f', 4)
               .arg(38.0 + (i % 31) * 0.1, 0, 'f', 1)
               .arg(35.0 + (i % 29) * 0.1, 0, 'f', 1)
               .arg(1048 + i % 200)
               .toUtf8() +
           QStringLiteral("\"mSts\":%1,\"aSts\":%2}").arg(manager).arg(analizer).toUtf8();
}

} // namespace corvane::benchdata
