/*
 * Turns computed run figures into JSON objects and into text rows, keeping their order. The JSON
 * form uses the stored display text and takes no display units, while the rows are worded in the
 * caller's units.
 */
#include "figure_view.h"

#include "l10n/figure_texts.h"
#include "number_text.h"

namespace corvane::cli {

Json figureJson(const S& s, const RunFigure& figure)
{
    const std::optional<QString> note = figureNote(s, figure);
    return Json{
        {"key", toStdString(figure.key)},
        {"label", toStdString(figureLabel(s, figure))},
        {"value", jsonNumber(figure.value)},
        {"unit", toStdString(unitSymbol(figure.unit))},
        {"text", toStdString(figure.display)},
        {"note", note ? Json(toStdString(*note)) : Json(nullptr)},
    };
}

Json figuresJson(const S& s, const std::vector<RunFigure>& figures)
{
    Json array = Json::array();
    for (const RunFigure& figure : figures)
        array.push_back(figureJson(s, figure));
    return array;
}

std::vector<QStringList> figureRows(const S& s, const std::vector<RunFigure>& figures,
                                    const DisplayUnits& units)
{
    std::vector<QStringList> rows;
    // A figure without a note still gets an empty third cell, so every row has three columns.
    for (const RunFigure& figure : figures)
        rows.push_back({figureLabel(s, figure), figureDisplay(s, units, figure),
                        figureNote(s, units, figure).value_or(QString())});
    return rows;
}

} // namespace corvane::cli
