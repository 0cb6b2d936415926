#pragma once

#include <functional>

#include <QObject>

namespace corvane {

// Whether this session runs on the virtual bench, and how to put it on the air when the
// machine has no usable Bluetooth, so a person without a bench can still try everything.
// The choice holds until the application ends: figures from a simulated motor must never be
// mistaken for a real one's, so a session does not go back and forth.
class VirtualBenchChoice : public QObject {
    Q_OBJECT

public:
    using PutOnAir = std::function<void()>;
    // Takes the virtual bench's propeller off (false) or puts it back (true).
    using PropellerHand = std::function<void(bool mounted)>;
    // Puts a known mass on the virtual bench's load cell (0 takes it off).
    using MassHand = std::function<void(double grams)>;

    explicit VirtualBenchChoice(QObject* parent = nullptr);

    // The session started on the virtual bench: it is in use and nothing is offered.
    void markInUse();
    // How to put it on the air later; without this it is never offered.
    void setPutOnAir(PutOnAir putOnAir);

    // It can be put on the air now (the window offers it only while the adapter is unusable).
    bool available() const { return !m_inUse && bool(m_putOnAir); }
    bool inUse() const { return m_inUse; }
    // Puts it on the air once; later calls do nothing.
    void use();

    // How the simulated radio's composition reaches the propeller of the bench it put on the
    // air: a real bench's is the operator's to take off, the virtual one's is this.
    void setPropellerHand(PropellerHand hand);
    // While in use with a hand: a KV run's "The propeller is off" takes it off for the run.
    bool canMoveThePropeller() const { return m_inUse && bool(m_propellerHand); }
    void setPropellerMounted(bool mounted);

    // How the composition reaches the load cell of the bench it put on the air, as it reaches
    // the propeller: a real bench's check mass is the operator's to put on.
    void setMassHand(MassHand hand);
    // While in use with a hand: a load-cell check's "put the mass on" puts it on.
    bool canPlaceMass() const { return m_inUse && bool(m_massHand); }
    void placeMass(double grams);

signals:
    void changed();

private:
    PutOnAir m_putOnAir;
    PropellerHand m_propellerHand;
    MassHand m_massHand;
    bool m_inUse = false;
};

} // namespace corvane
