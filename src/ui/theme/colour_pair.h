#pragma once

#include <QColor>
#include <QString>

namespace corvane {

// A text colour and what it is read against. The ground may be translucent (a wash): it is
// then laid over `base`, the opaque surface under it, as the screen composes it. A translucent
// text is laid over the composed ground in turn.
struct ColourPair {
    QString name;
    QColor text;
    QColor ground;
    QColor base;
};

} // namespace corvane
