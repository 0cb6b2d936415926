#pragma once

#include <vector>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace corvane {

// Why a file chosen as firmware may not be an image for the bench. The bench's images carry
// no header of their own: an image is its ".bin" file, sent byte for byte. So what can be
// told is what every image shares: the name, a size no program for the bench is under, and
// binary content where a text file (a hex dump, notes, a report) has only text.
enum class FirmwareImageDoubt { notBinFile, tooSmall, looksLikeText };

// What is known of a chosen file before anything is written.
struct FirmwareFileFacts {
    QString fileName;
    qint64 size = 0;
    QByteArray head; // the file's first bytes, at most firmwareHeadBytes of them
};

// A program that runs the bench's radio and both its units is far larger than this.
inline constexpr qint64 smallestFirmwareBytes = 4 * 1024;
// No firmware for the bench comes near this size.
inline constexpr qint64 largestFirmwareBytes = 16 * 1024 * 1024;
// How much of the file's start the text check reads.
inline constexpr qsizetype firmwareHeadBytes = 4 * 1024;

// A file past largestFirmwareBytes is no image, and is refused before it is read: reading it
// whole, as writing it would, could fill the memory.
bool isTooLargeForFirmware(qint64 size);

// Every doubt that holds, in the enumeration's order; empty when the file looks like an image.
std::vector<FirmwareImageDoubt> firmwareImageDoubts(const FirmwareFileFacts& facts);

} // namespace corvane
