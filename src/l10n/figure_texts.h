#pragma once

#include "domain/run_figure.h"
#include "s.h"

#include <optional>
#include <vector>

#include <QString>

namespace corvane {

// A figure's label in the catalogue's language, built from its key and label arguments; a key
// the catalogue does not know gives the figure's own English label.
QString figureLabelOf(const S& s, const QString& key, const std::vector<double>& labelArgs,
                      const QString& fallback);
QString figureLabel(const S& s, const RunFigure& figure);
// The figure's note in the catalogue's language: built from the note key and arguments when
// the catalogue knows the key, otherwise the figure's own note (possibly none).
std::optional<QString> figureNote(const S& s, const RunFigure& figure);

} // namespace corvane
