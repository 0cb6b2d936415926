#include "theme_contrast.h"

#include "domain/metric_series.h"
#include "theme_colors.h"

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

double linear(double channel)
{
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

struct NamedColour {
    const char* name;
    QColor colour;
};

std::vector<NamedColour> tones()
{
    return {{"info", ThemeColors::info()},
            {"success", ThemeColors::success()},
            {"warning", ThemeColors::warning()},
            {"danger", ThemeColors::danger()}};
}

QString named(const char* what, const char* where)
{
    return QStringLiteral("%1 on %2").arg(QLatin1String(what), QLatin1String(where));
}

} // namespace

double ThemeContrast::relativeLuminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double ThemeContrast::ratio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ThemeContrast::composedGround(const ColourPair& pair)
{
    return ThemeColors::blend(pair.base, pair.ground);
}

double ThemeContrast::ratio(const ColourPair& pair)
{
    const QColor ground = composedGround(pair);
    return ratio(ThemeColors::blend(ground, pair.text), ground);
}

std::vector<ColourPair> ThemeContrast::textPairs()
{
    const QColor page = ThemeColors::page();
    const QColor surface = ThemeColors::surface();
    const QColor field = ThemeColors::field();
    const QColor bright = ThemeColors::textBright();
    const QColor muted = ThemeColors::textMuted();
    const QColor accentText = ThemeColors::accentText();

    std::vector<ColourPair> pairs;
    const auto add = [&pairs](QString name, const QColor& text, const QColor& ground,
                              const QColor& base) {
        pairs.push_back({std::move(name), text, ground, base});
    };

    // Plain grounds: the page behind the screens, the cards, bars, docks and dialogs, and the
    // fields, buttons, menus and tooltips.
    const NamedColour grounds[] = {{"page", page}, {"surface", surface}, {"field", field}};
    std::vector<NamedColour> texts = {{"bright text", bright},
                                      {"muted text", muted},
                                      {"dimmed text", ThemeColors::textDimmed()},
                                      {"accent text", accentText}};
    for (const NamedColour& tone : tones())
        texts.push_back(tone);
    for (const NamedColour& ground : grounds)
        for (const NamedColour& text : texts)
            add(named(text.name, ground.name), text.colour, ground.colour, ground.colour);

    add(QStringLiteral("bright text on the accent button"), bright, ThemeColors::accent(),
        ThemeColors::accent());

    for (const NamedColour& tone : tones()) {
        const QString name = QLatin1String(tone.name);
        // Notes, and the tone buttons, pills, dock buttons and the hold-to-arm control, whose
        // captions are in the tone on its own tint; the run bar's texts on its tint.
        add(name + QStringLiteral(" on its note ground on a card"), tone.colour,
            ThemeColors::noteGround(tone.colour), surface);
        add(name + QStringLiteral(" on its wash on a card"), tone.colour,
            ThemeColors::wash(tone.colour), surface);
        add(QStringLiteral("bright text on the run bar in ") + name, bright,
            ThemeColors::wash(tone.colour), surface);
        add(QStringLiteral("muted text on the run bar in ") + name, muted,
            ThemeColors::wash(tone.colour), surface);
        // A notice: bright text on the tone's wash over the notice base.
        add(QStringLiteral("bright text on a notice in ") + name, bright,
            ThemeColors::wash(tone.colour), field);
        // A session log line in its level's colour, on the tint of the line under the pointer.
        add(name + QStringLiteral(" on a hovered log line"), tone.colour, ThemeColors::wash(muted),
            surface);
    }
    // The run bar's stop button, red on whatever tint the bar has; hovered, only its border
    // changes.
    std::vector<NamedColour> barTints = tones();
    barTints.push_back({"muted", muted});
    for (const NamedColour& tint : barTints)
        add(QStringLiteral("danger on the run bar in ") + QLatin1String(tint.name),
            ThemeColors::danger(), ThemeColors::wash(tint.colour), surface);

    // Selection and the accent's tint: the selected tab, status item and filter chip, a lit
    // sighting, a step badge (accent text on its wash); the selected menu item, list row,
    // program and report (bright text on the tint).
    add(QStringLiteral("accent text on its wash on a bar or card"), accentText,
        ThemeColors::wash(accentText), surface);
    add(QStringLiteral("accent text on its wash on a field"), accentText,
        ThemeColors::wash(accentText), field);
    add(QStringLiteral("bright text on the selected menu item"), bright,
        ThemeColors::wash(accentText), field);
    add(QStringLiteral("bright text on a selected row"), bright, ThemeColors::wash(accentText),
        surface);
    add(QStringLiteral("bright text on a picked report or chosen program"), bright,
        ThemeColors::wash(ThemeColors::accent()), surface);
    add(QStringLiteral("muted text on a sighting under the pointer"), muted,
        ThemeColors::wash(accentText), surface);
    add(QStringLiteral("muted text on a picked report or chosen program"), muted,
        ThemeColors::wash(ThemeColors::accent()), surface);
    add(QStringLiteral("accent text on a picked report or chosen program"), accentText,
        ThemeColors::wash(ThemeColors::accent()), surface);
    // The throttle meter's texts where its fill (accent, amber while a command is out, dimmed
    // while locked) runs under them.
    for (const NamedColour& fill : std::vector<NamedColour>{{"accent", ThemeColors::accent()},
                                                            {"warning", ThemeColors::warning()},
                                                            {"dimmed", ThemeColors::textDimmed()}})
        add(QStringLiteral("bright text on the throttle meter's %1 fill")
                .arg(QLatin1String(fill.name)),
            bright, ThemeColors::meterFill(fill.colour), field);
    // The hold-to-arm caption where the hold has filled the button.
    add(QStringLiteral("bright text on the hold-to-arm fill"), bright,
        ThemeColors::holdFill(ThemeColors::danger()),
        ThemeColors::blend(surface, ThemeColors::wash(ThemeColors::danger())));
    // A ticked reading's tile, tinted in its series' colour, under its caption, value, unit
    // and a value past its warning level.
    for (const MetricSeries series : allMetricSeries) {
        const QColor tint = ThemeColors::wash(QColor::fromRgb(attributesOf(series).color));
        const QString name = attributesOf(series).axisName;
        add(QStringLiteral("muted text on a ticked %1 tile").arg(name), muted, tint, surface);
        add(QStringLiteral("bright text on a ticked %1 tile").arg(name), bright, tint, surface);
        add(QStringLiteral("warning on a ticked %1 tile").arg(name), ThemeColors::warning(), tint,
            surface);
    }
    // A tab under the pointer, the strongest of the hover tints under muted text.
    add(QStringLiteral("muted text on a hovered tab"), muted, ThemeColors::wash(muted), surface);
    return pairs;
}

} // namespace corvane
