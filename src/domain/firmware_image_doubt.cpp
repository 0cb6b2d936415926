#include "firmware_image_doubt.h"

#include <algorithm>

#include <QByteArrayView>

namespace corvane {

namespace {

bool isTextControl(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t' && c != '\n' && c != '\r') || byte == 0x7F;
}

// Text in any language: UTF-8 without control characters. The head may end inside a
// character, whose first bytes are then let through.
bool looksLikeText(const QByteArray& head)
{
    if (head.isEmpty() || std::any_of(head.begin(), head.end(), isTextControl))
        return false;
    constexpr qsizetype longestCharacter = 4;
    for (qsizetype cut = 0; cut < longestCharacter && cut < head.size(); ++cut) {
        if (QByteArrayView(head).chopped(cut).isValidUtf8())
            return true;
    }
    return false;
}

} // namespace

bool isTooLargeForFirmware(qint64 size)
{
    return size > largestFirmwareBytes;
}

std::vector<FirmwareImageDoubt> firmwareImageDoubts(const FirmwareFileFacts& facts)
{
    std::vector<FirmwareImageDoubt> doubts;
    if (!facts.fileName.endsWith(QStringLiteral(".bin"), Qt::CaseInsensitive))
        doubts.push_back(FirmwareImageDoubt::notBinFile);
    if (facts.size < smallestFirmwareBytes)
        doubts.push_back(FirmwareImageDoubt::tooSmall);
    if (looksLikeText(facts.head))
        doubts.push_back(FirmwareImageDoubt::looksLikeText);
    return doubts;
}

} // namespace corvane
