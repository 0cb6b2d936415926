/*
 * Turns a profile read as JSON into a MotorProfile and back, compares two profiles, and prepares
 * their names and summary text for display. On reading, a key list goes through pick and a typed
 * reader, and a reader that comes back with nothing leaves the field at the default it already
 * had. Comparison runs on the output of toJson, so a field that toJson leaves out has no say in
 * it. Text such as the KV is kept as given, and kvValue is the one place that turns it into a
 * number, for toJson, knownKv and summary alike.
 */
#include "motor_profile.h"

#include "corvane_exception.h"
#include "wire_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

namespace corvane {

namespace {

using Keys = std::initializer_list<std::string_view>;

// The first of `keys` whose value is present and not null; a later alias is not consulted
// when an earlier key holds something unreadable.
const Json* pick(const Json& object, Keys keys)
{
    for (const std::string_view key : keys) {
        const Json& value = jsonMember(object, key);
        if (!value.is_null())
            return &value;
    }
    return nullptr;
}

// A whole number without a decimal point, any other value in its shortest round-trip form.
QString shortDecimal(double value)
{
    // JSON has no spelling for infinity or NaN, so these have to leave before the dump below.
    if (!std::isfinite(value))
        return QString::number(value);
    // The bound keeps the fixed form at 21 digits and a sign at most, which fits the 32-character
    // buffer, so the result of to_chars needs no error check. 2300.0 gives "2300", while 4.5 goes
    // on to the dump.
    if (value == std::trunc(value) && std::abs(value) < 1e21) {
        if (value == 0)
            return QStringLiteral("0"); // never "-0"
        std::array<char, 32> text{};
        const auto end =
            std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed)
                .ptr;
        return QString::fromLatin1(text.data(), qsizetype(end - text.data()));
    }
    return toQString(Json(value).dump());
}

// A null pointer means that no alias was present and gives empty text, the same result as a value
// that jsonText cannot render.
QString readText(const Json* value)
{
    if (value == nullptr)
        return {};
    // A KV sent as the real 2300.0 must keep the digits 2300, not become 23000.
    if (value->is_number_float())
        return shortDecimal(value->get<double>());
    return jsonText(*value).value_or(QString());
}

// Empty both when no key is present and when wireDouble gets no number out of the value; callers
// treat the two alike.
std::optional<double> readReal(const Json& object, Keys keys)
{
    const Json* value = pick(object, keys);
    return value == nullptr ? std::nullopt : wireDouble(*value);
}

// Rounds halves away from zero and saturates at the ends of int, so a hostile 1e300 can
// neither overflow nor wrap.
int roundedInt(double real, std::string_view key)
{
    // Infinity would pass the saturation below unnoticed and NaN would fail both of its
    // comparisons and reach the cast, so both are refused first.
    if (!std::isfinite(real))
        throw WireValueException(QStringLiteral("The profile member \"%1\" holds %2, which has no "
                                                "integer value")
                                     .arg(QString::fromLatin1(key.data(), qsizetype(key.size())))
                                     .arg(real));
    const double rounded = std::round(real);
    // The limits are tested before the cast because converting a double outside the range of int
    // is undefined. 1e300 ends here as 2147483647, while 2.5 goes on and becomes 3.
    if (rounded >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(rounded);
}

std::optional<int> readInt(const Json& object, Keys keys)
{
    const auto real = readReal(object, keys);
    if (!real)
        return std::nullopt;
    // An exception names the first key of the list, whichever alias held the value: an infinite
    // "motor_poles" is reported as "mPoles".
    return roundedInt(*real, *keys.begin());
}

// Accepts a boolean, any nonzero number, "true" in any letter case and "1". Every other text, such
// as "yes", and every other type counts as false.
bool readFlag(const Json* value)
{
    if (value == nullptr)
        return false;
    if (value->is_boolean())
        return value->get<bool>();
    if (value->is_number())
        return value->get<double>() != 0;
    if (value->is_string()) {
        const QString text = toQString(value->get_ref<const std::string&>());
        return text.toLower() == u"true" || text == u"1";
    }
    return false;
}

// The bench speaks kilograms under "thrustLim"; the older keys held grams.
std::optional<double> readThrustGrams(const Json& object)
{
    // Unlike the alias lists, this falls through to the older keys even when "thrustLim" is
    // present but gives no number. The factor belongs to this key alone: 1.5 under "thrustLim" and
    // 1500 under "maxThrust" both come out as 1500 grams.
    if (const auto kilograms = readReal(object, {"thrustLim"}))
        return *kilograms * 1000;
    return readReal(object, {"maxThrust", "max_thrust"});
}

// Works on UTF-16 units. Both halves of a surrogate pair lie far above 126, so a character outside
// the basic plane is refused whole and never split.
bool isPrintableAscii(QChar c)
{
    return c.unicode() >= 32 && c.unicode() <= 126;
}

} // namespace

// In each list the key that toJson writes comes first, so it wins when a document holds both
// spellings. A new field needs its line here and in toJson, or it is lost on the round trip.
MotorProfile MotorProfile::fromJson(const Json& object)
{
    MotorProfile profile; // every field starts at its default
    // Picks from the same object as the name below, so a profile without an id gets the text of
    // its name as one.
    profile.id = readText(pick(object, {"id", "name"}));
    profile.name = readText(pick(object, {"name"}));
    profile.samplingPeriod =
        readInt(object, {"samplingPeriod", "samplingPeriodMs"}).value_or(profile.samplingPeriod);
    profile.kv = readText(pick(object, {"mKV", "motorKV", "motor_kv"}));
    profile.diameter =
        readReal(object, {"propDiam", "propDiameter", "prop_diameter"}).value_or(profile.diameter);
    profile.pitch = readReal(object, {"propPitch", "prop_pitch"}).value_or(profile.pitch);
    profile.blades = readInt(object, {"propBlades", "prop_blades"}).value_or(profile.blades);
    profile.cells =
        readInt(object, {"bat", "batteryCellCount", "battery_cell_count"}).value_or(profile.cells);
    profile.poles =
        readInt(object, {"mPoles", "motorPoles", "motor_poles"}).value_or(profile.poles);
    profile.reverse = readFlag(pick(object, {"mRev", "motorReverse", "motor_reverse"}));
    profile.armThrottle =
        readInt(object, {"armThrot", "armThrottle", "arm_throttle"}).value_or(profile.armThrottle);
    profile.maxRpm = readInt(object, {"mRpmLim", "maxRPM", "max_rpm"}).value_or(profile.maxRpm);
    profile.maxEscTemp =
        readReal(object, {"escTempLim", "maxESCTemp", "max_esc_temp"}).value_or(profile.maxEscTemp);
    profile.maxMotorTemp = readReal(object, {"mTempLim", "maxMotorTemp", "max_motor_temp"})
                               .value_or(profile.maxMotorTemp);
    profile.maxCurrent =
        readReal(object, {"curLim", "maxCurrent", "max_current"}).value_or(profile.maxCurrent);
    profile.maxThrust = readThrustGrams(object).value_or(profile.maxThrust);
    return profile;
}

Json MotorProfile::toJson() const
{
    // Blades, cells and poles travel as strings: that is what the bench's firmware reads.
    return Json{
        {"name", toStdString(name)},
        {"samplingPeriod", samplingPeriod},
        {"mKV", kvValue().value_or(0)},
        {"propDiam", diameter},
        {"propPitch", pitch},
        {"propBlades", std::to_string(blades)},
        {"bat", std::to_string(cells)},
        {"mPoles", std::to_string(poles)},
        {"mRev", reverse},
        {"armThrot", armThrottle},
        {"mRpmLim", maxRpm},
        {"escTempLim", maxEscTemp},
        {"mTempLim", maxMotorTemp},
        {"curLim", maxCurrent},
        {"thrustLim", maxThrust / 1000},
    };
}

// An argument left out keeps the current value, while an empty string is a value and replaces it.
// All other fields come over unchanged.
MotorProfile MotorProfile::copy(std::optional<QString> id, std::optional<QString> name) const
{
    MotorProfile result = *this;
    if (id)
        result.id = std::move(*id);
    if (name)
        result.name = std::move(*name);
    return result;
}

// The id is not among the wire members, so profiles that differ only there give an empty list.
// With 14 poles against 12 and all else equal, the list is just "mPoles".
QStringList MotorProfile::differencesFrom(const MotorProfile& other) const
{
    // Compared as they would travel, so a KV of "2300KV" equals "2300" and the thrust limit
    // is compared in kilograms.
    const Json mine = toJson();
    const Json theirs = other.toJson();
    QStringList keys;
    for (const auto& member : mine.items()) {
        if (jsonText(member.value()) != jsonText(jsonMember(theirs, member.key())))
            keys.append(toQString(member.key()));
    }
    return keys;
}

// Looser than operator==, which also compares the id and the KV text exactly as typed.
bool MotorProfile::sameAs(const MotorProfile& other) const
{
    return differencesFrom(other).isEmpty();
}

// Gathers the digits 0 to 9 and skips everything else, so "2300KV" gives 2300. With no digits the
// range is empty, which from_chars reports as an error.
std::optional<qint64> MotorProfile::kvValue() const
{
    std::string digits;
    for (const QChar c : kv) {
        if (c >= u'0' && c <= u'9')
            digits.push_back(char(c.unicode()));
    }
    qint64 value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc())
        return std::nullopt; // no digits, or past the 64-bit range
    return value;
}

std::optional<qint64> MotorProfile::knownKv() const
{
    const std::optional<qint64> value = kvValue();
    return value && *value > 0 ? value : std::nullopt;
}

QString MotorProfile::summary() const
{
    QStringList pieces;
    if (const auto value = kvValue())
        pieces.append(QString::number(*value) + QStringLiteral(" KV"));
    pieces.append(shortDecimal(diameter) + QChar(0x00D7) + shortDecimal(pitch) + u' ' +
                  QString::number(blades) + QStringLiteral("-blade"));
    if (cells > 0)
        pieces.append(QString::number(cells) + u'S');
    return pieces.join(QStringLiteral(" \u00B7 "));
}

qsizetype MotorProfile::nameBytes(const QString& text)
{
    return text.toUtf8().size();
}

bool MotorProfile::nameIsAscii(const QString& text)
{
    return std::all_of(text.begin(), text.end(), isPrintableAscii);
}

// The empty text needs its own test, since the check over its characters holds when there are
// none.
bool MotorProfile::nameFits(const QString& text)
{
    return !text.isEmpty() && nameIsAscii(text) && nameBytes(text) <= nameByteLimit;
}

// Trimming comes last because the cut can leave a blank at the end: "Quad racing 2300" cut to 12
// is "Quad racing " and ends as "Quad racing". The result can be shorter than the limit, or empty.
// A negative limit is raised to 0 since QString::left would return the whole text for it.
QString MotorProfile::fitName(const QString& text, int bytes)
{
    QString kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept), isPrintableAscii);
    // Only printable ASCII is left, so a byte and a character are the same length.
    return kept.left(std::max(bytes, 0)).trimmed();
}

} // namespace corvane
