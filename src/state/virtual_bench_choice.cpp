/*
 * Combines a flag that is set but never cleared with callbacks handed in from outside. The
 * propeller and mass callbacks run only once the flag is set, and requests before that are
 * dropped.
 */
#include "virtual_bench_choice.h"

#include <utility>

namespace corvane {

VirtualBenchChoice::VirtualBenchChoice(QObject* parent) : QObject(parent) {}

void VirtualBenchChoice::markInUse()
{
    if (m_inUse)
        return;
    m_inUse = true;
    emit changed();
}

void VirtualBenchChoice::setPutOnAir(PutOnAir putOnAir)
{
    m_putOnAir = std::move(putOnAir);
    emit changed();
}

void VirtualBenchChoice::setPropellerHand(PropellerHand hand)
{
    m_propellerHand = std::move(hand);
}

void VirtualBenchChoice::setPropellerMounted(bool mounted)
{
    if (canMoveThePropeller())
        m_propellerHand(mounted);
}

void VirtualBenchChoice::setMassHand(MassHand hand)
{
    m_massHand = std::move(hand);
}

void VirtualBenchChoice::placeMass(double grams)
{
    if (canPlaceMass())
        m_massHand(grams);
}

void VirtualBenchChoice::use()
{
    if (!available())
        return;
    // Set before the callback runs, so a nested use() returns at once and the propeller and mass
    // can already be moved from within it.
    m_inUse = true;
    // Taken before it runs: putting the bench on the air happens once.
    const PutOnAir putOnAir = std::exchange(m_putOnAir, {});
    putOnAir();
    emit changed();
}

} // namespace corvane
