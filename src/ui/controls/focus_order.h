#pragma once

#include <QList>

class QWidget;

namespace corvane {

// Puts the keyboard-focusable controls of `blocks` in the tab order one block after another,
// each block's own order kept, for controls made (or moved in) later than the place they
// read at. A scrolling column that takes the focus comes just before the first block in it.
// The blocks must be in one window.
void setReadingOrder(const QList<QWidget*>& blocks);

} // namespace corvane
