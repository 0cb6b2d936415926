#pragma once

#include <QString>
#include <QStringList>

namespace corvane {

// What one chunk added to the assembler produced.
struct FrameAssembly {
    // Complete frames, in arrival order, each from its `{` to its matching `}`.
    QStringList frames;
    // Characters discarded by this call: significant ones between frames, or the whole
    // pending text when it outgrew the limit.
    int dropped = 0;
    // True when the first frame of this call began in an earlier chunk.
    bool rebuilt = false;
};

// Rebuilds complete top-level JSON objects from the chunk texts of the link. Chunks need not
// line up with objects, and stray characters may sit between them.
//
// The scanner's position and its depth/in-string/escape state are kept between calls, so an
// object that arrives in many small chunks is scanned once, not once per chunk.
class FrameAssembler {
public:
    // Pending text beyond this many UTF-16 code units is discarded: an object that never
    // closes must not grow without bound.
    static constexpr qsizetype maxPendingLength = 16384;

    FrameAssembly add(const QString& chunk);
    void reset();

    const QString& pendingText() const { return m_pending; }

private:
    // Scans m_pending from m_scanPos for the end of the object opened at m_objectStart.
    // Returns the index just past its closing brace, or -1 when the text ends first.
    qsizetype scanToObjectEnd();
    void startObject(qsizetype openingBrace);

    // Empty, or the text of one object that has not closed yet, starting with its `{`.
    QString m_pending;
    qsizetype m_objectStart = -1;
    qsizetype m_scanPos = 0;
    qsizetype m_depth = 0;
    bool m_inString = false;
    bool m_escape = false;
};

} // namespace corvane
