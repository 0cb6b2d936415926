#pragma once

#include <random>

#include <QtGlobal>

namespace corvane::soak {

// The one source of chance of a soak: every choice comes from it, so a seed replays a soak.
class SoakRandom {
public:
    explicit SoakRandom(quint64 seed) : m_engine(seed) {}

    qint64 between(qint64 low, qint64 high)
    {
        return std::uniform_int_distribution<qint64>(low, high)(m_engine);
    }
    double real(double low, double high)
    {
        return std::uniform_real_distribution<double>(low, high)(m_engine);
    }
    bool chance(double probability) { return real(0, 1) < probability; }
    quint64 next() { return m_engine(); }
    std::mt19937_64& engine() { return m_engine; }

private:
    std::mt19937_64 m_engine;
};

} // namespace corvane::soak
