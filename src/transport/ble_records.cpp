/*
 * Stores a characteristic's GATT properties as bits in one integer and translates between
 * properties and their names. The table of all properties drives both the lookup by name and the
 * listing, so a property missing from it could be added to a set but would not be found or listed.
 */
#include "ble_records.h"

namespace corvane {

namespace {

constexpr GattProperty allProperties[] = {
    GattProperty::broadcast,
    GattProperty::read,
    GattProperty::writeWithoutResponse,
    GattProperty::write,
    GattProperty::notify,
    GattProperty::indicate,
    GattProperty::authenticatedSignedWrites,
    GattProperty::extendedProperties,
};

// The enumerator's position is its bit number: notify is at position 4, so it gives 1 << 4 = 16.
// Reordering the enum would change the bits.
quint16 bitOf(GattProperty property)
{
    return quint16(1u << unsigned(property));
}

} // namespace

QString gattPropertyName(GattProperty property)
{
    switch (property) {
    case GattProperty::broadcast:
        return QStringLiteral("broadcast");
    case GattProperty::read:
        return QStringLiteral("read");
    case GattProperty::writeWithoutResponse:
        return QStringLiteral("writeWithoutResponse");
    case GattProperty::write:
        return QStringLiteral("write");
    case GattProperty::notify:
        return QStringLiteral("notify");
    case GattProperty::indicate:
        return QStringLiteral("indicate");
    case GattProperty::authenticatedSignedWrites:
        return QStringLiteral("authenticatedSignedWrites");
    case GattProperty::extendedProperties:
        return QStringLiteral("extendedProperties");
    }
    // Reached only by a value outside the enumerators, which gets a null string.
    return {};
}

// The match is exact and case-sensitive, so "Notify" finds nothing.
std::optional<GattProperty> gattPropertyByName(const QString& name)
{
    for (const GattProperty property : allProperties) {
        if (gattPropertyName(property) == name)
            return property;
    }
    return std::nullopt;
}

GattProperties::GattProperties(std::initializer_list<GattProperty> properties)
{
    for (const GattProperty property : properties)
        add(property);
}

bool GattProperties::contains(GattProperty property) const
{
    return (m_bits & bitOf(property)) != 0;
}

void GattProperties::add(GattProperty property)
{
    m_bits |= bitOf(property);
}

QStringList GattProperties::names() const
{
    QStringList names;
    for (const GattProperty property : allProperties) {
        if (contains(property))
            names.append(gattPropertyName(property));
    }
    return names;
}

} // namespace corvane
