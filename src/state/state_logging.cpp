/*
 * Defines the logging category shared by the state layer's diagnostic lines.
 */
#include "state_logging.h"

namespace corvane {

Q_LOGGING_CATEGORY(lcState, "corvane.state")

} // namespace corvane
