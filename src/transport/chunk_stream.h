#pragma once

#include <QByteArray>
#include <QObject>

namespace corvane {

// A broadcast stream of byte chunks, one per notification or indication.
class ChunkStream : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void chunk(const QByteArray& bytes);
};

} // namespace corvane
