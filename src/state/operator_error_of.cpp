/*
 * Turns a caught exception of any type into a kind and a text for the operator, by rethrowing it
 * and letting the catch clauses sort it. Clauses are tried from top to bottom, so a handler for a
 * derived class must stand above the one for its base. `failure` must hold an exception, since
 * rethrowing a null pointer is undefined.
 */
#include "operator_error_of.h"

#include "device/device_id_unconfirmed_exception.h"
#include "device/ota_exception.h"
#include "disarm_unconfirmed_exception.h"
#include "domain/invalid_argument_exception.h"
#include "protocol/bench_refused_exception.h"
#include "transport/transport_exception.h"

namespace corvane {

OperatorError operatorErrorOf(const std::exception_ptr& failure)
{
    using Kind = OperatorError::Kind;
    try {
        std::rethrow_exception(failure);
    } catch (const NotConnectedException&) {
        return {Kind::notConnected, {}};
    } catch (const DisconnectedException&) {
        return {Kind::disconnected, {}};
    } catch (const LinkTimeoutException& error) {
        return {Kind::linkTimeout, error.message()};
    } catch (const TransportException& error) {
        return {Kind::link, error.message()};
    } catch (const DeviceIdUnconfirmedException& error) {
        // The kind tells why the new id was not confirmed, and the text carries only the id as a
        // decimal number.
        return {error.why() == DeviceIdUnconfirmedException::Why::linkDropped
                    ? Kind::deviceIdUnconfirmedLinkLost
                    : Kind::deviceIdUnconfirmedNoAnswer,
                QString::number(error.value())};
    } catch (const DisarmUnconfirmedException&) {
        return {Kind::disarmUnconfirmed, {}};
    } catch (const BenchRefusedException& error) {
        return {Kind::benchRefused, error.message()};
    } catch (const InvalidArgumentException& error) {
        return {Kind::invalidValue, error.message()};
    } catch (const OtaException& error) {
        return {Kind::firmwareUpload, error.message()};
    } catch (const CorvaneException& error) {
        return {Kind::other, error.message()};
    } catch (const std::exception& error) {
        return {Kind::other, QString::fromUtf8(error.what())};
    } catch (...) {
        // Reached by thrown values outside std::exception, such as an int, which offer no message
        // to pass on.
        return {Kind::other, {}};
    }
}

} // namespace corvane
