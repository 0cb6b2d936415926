#include "painted_text.h"

#include <QFont>
#include <QHash>
#include <QString>

namespace corvane {

namespace {

// Live readings repeat a few hundred strings at most; a flood of new ones starts afresh
// rather than growing without bound.
constexpr qsizetype maxTexts = 1024;

} // namespace

const QStaticText& paintedText(const QString& text, const QFont& font)
{
    static QHash<QString, QStaticText> texts;
    const QString key = font.key() + QChar(u'\x1f') + text;
    auto found = texts.constFind(key);
    if (found != texts.constEnd())
        return *found;
    if (texts.size() >= maxTexts)
        texts.clear();
    QStaticText laidOut(text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
    laidOut.prepare(QTransform(), font);
    return *texts.insert(key, laidOut);
}

} // namespace corvane
