/*
 * Cuts a stream of text chunks into complete top-level JSON objects by tracking brace depth
 * outside strings. add() appends the chunk, skips to an opening brace, and lets scanToObjectEnd()
 * look for the matching close, repeating until the text runs out. An unfinished object stays in
 * m_pending together with the scan state, and the next call resumes from there. The text is not
 * otherwise checked as JSON.
 */
#include "frame_assembler.h"

#include <limits>

namespace corvane {

namespace {

constexpr char16_t openBrace = u'{';
constexpr char16_t closeBrace = u'}';
constexpr char16_t quote = u'"';
constexpr char16_t backslash = u'\\';

// Spaces, line breaks, tabs and other control characters between frames are expected
// padding; only the others count as dropped.
bool isSignificant(char16_t unit)
{
    return unit > 32;
}

int countSignificant(const char16_t* begin, const char16_t* end)
{
    int count = 0;
    for (const char16_t* it = begin; it != end; ++it)
        count += isSignificant(*it) ? 1 : 0;
    return count;
}

} // namespace

FrameAssembly FrameAssembler::add(const QString& chunk)
{
    FrameAssembly result;
    // Must be read before the append, which would hide whether an object was already open.
    const bool wasPending = !m_pending.isEmpty();
    m_pending.append(chunk);

    const auto* text = reinterpret_cast<const char16_t*>(m_pending.constData());
    const qsizetype length = m_pending.size();
    qsizetype p = 0;
    while (p < length) {
        // A negative start means the scan is between objects; otherwise an object from an earlier
        // call is resumed.
        if (m_objectStart < 0) {
            const qsizetype brace = m_pending.indexOf(QChar(openBrace), p);
            if (brace < 0) {
                result.dropped += countSignificant(text + p, text + length);
                p = length;
                break;
            }
            result.dropped += countSignificant(text + p, text + brace);
            startObject(brace);
        }
        const qsizetype end = scanToObjectEnd();
        if (end < 0) {
            p = m_objectStart;
            break;
        }
        result.frames.append(m_pending.mid(m_objectStart, end - m_objectStart));
        m_objectStart = -1;
        p = end;
    }

    // Pending text always starts with the open object, so the first frame of a call began in
    // an earlier chunk exactly when something was pending and a frame came out.
    result.rebuilt = wasPending && !result.frames.isEmpty();

    if (p >= length) {
        m_pending.clear();
    } else if (p > 0) {
        // Removing the consumed text shifts the indices too. With `x{"a":1}{` one character is
        // dropped, one frame comes out and p is 8; start 8 and scan position 9 become 0 and 1.
        m_pending.remove(0, p);
        m_objectStart -= p;
        m_scanPos -= p;
    }

    // Checked after complete frames are taken out, so only the unfinished remainder counts towards
    // the limit. Here whitespace is counted as dropped too.
    if (m_pending.size() > maxPendingLength) {
        result.dropped += int(qMin<qsizetype>(m_pending.size(), std::numeric_limits<int>::max()));
        reset();
    }
    return result;
}

void FrameAssembler::reset()
{
    m_pending.clear();
    m_objectStart = -1;
    m_scanPos = 0;
    m_depth = 0;
    m_inString = false;
    m_escape = false;
}

void FrameAssembler::startObject(qsizetype openingBrace)
{
    m_objectStart = openingBrace;
    // Scanning starts on the brace itself, which raises the depth from 0 to 1.
    m_scanPos = openingBrace;
    m_depth = 0;
    m_inString = false;
    m_escape = false;
}

qsizetype FrameAssembler::scanToObjectEnd()
{
    const auto* text = reinterpret_cast<const char16_t*>(m_pending.constData());
    const qsizetype length = m_pending.size();
    for (qsizetype i = m_scanPos; i < length; ++i) {
        const char16_t unit = text[i];
        // The unit after a backslash is passed over, so an escaped quote does not end the string.
        if (m_escape) {
            m_escape = false;
        } else if (m_inString) {
            if (unit == backslash)
                m_escape = true;
            else if (unit == quote)
                m_inString = false;
        } else if (unit == quote) {
            m_inString = true;
        } else if (unit == openBrace) {
            ++m_depth;
        } else if (unit == closeBrace) {
            // For `{"a":{}}` the depth goes 1, 2, 1, and the last brace returns 8. The state left
            // behind is stale until startObject() resets it.
            if (m_depth == 1)
                return i + 1;
            --m_depth;
        }
    }
    m_scanPos = length;
    return -1;
}

} // namespace corvane
