#pragma once

#include "domain/display_units.h"
#include "domain/figure_delta.h"
#include "domain/figure_trace.h"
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
// The same with its thrusts and temperatures in the chosen units.
std::optional<QString> figureNote(const S& s, const DisplayUnits& units, const RunFigure& figure);
// A figure's value with its unit in the catalogue's language ("1624.8 г"), from the parts a
// figure, a trace reading or a comparison side carries. English reads the value as the
// figure's record writes it; a value shown without a unit ("—", a bare count) stays as it is.
QString figureValueText(const S& s, const QString& key, Unit unit, const QString& display,
                        const QString& number);
// The same under the chosen units: a value stored in grams or degrees Celsius (or per watt,
// or per minute) is shown converted, at the resolution its stored decimals give it.
QString figureValueText(const S& s, const DisplayUnits& units, const QString& key, Unit unit,
                        const QString& display, const QString& number, std::optional<double> value);
QString figureDisplay(const S& s, const RunFigure& figure);
QString figureDisplay(const S& s, const DisplayUnits& units, const RunFigure& figure);
// One run's reading of a followed figure in the catalogue's language.
QString traceReadingText(const S& s, const FigureTrace& trace, const FigureReading& reading);
QString traceReadingText(const S& s, const DisplayUnits& units, const FigureTrace& trace,
                         const FigureReading& reading);
// The two sides of a comparison in the catalogue's language.
QString deltaDisplayA(const S& s, const FigureDelta& delta);
QString deltaDisplayB(const S& s, const FigureDelta& delta);
QString deltaDisplayA(const S& s, const DisplayUnits& units, const FigureDelta& delta);
QString deltaDisplayB(const S& s, const DisplayUnits& units, const FigureDelta& delta);
// "+12.5 г": the change with its unit in the catalogue's language; none without a change.
std::optional<QString> deltaChangeText(const S& s, const FigureDelta& delta);
std::optional<QString> deltaChangeText(const S& s, const DisplayUnits& units,
                                       const FigureDelta& delta);

} // namespace corvane
