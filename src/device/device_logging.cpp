/*
 * Defines the logging category object that the header declares.
 */
#include "device_logging.h"

namespace corvane {

Q_LOGGING_CATEGORY(lcDevice, "corvane.device")

} // namespace corvane
