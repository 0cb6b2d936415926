/*
 * Answers with the presenter's verdict on a name, Acceptable or Invalid, never Intermediate.
 */
#include "name_limit.h"

#include "profiles_presenter.h"

namespace corvane {

QValidator::State NameLimit::validate(QString& input, int&) const
{
    return ProfilesPresenter::nameAcceptable(input) ? Acceptable : Invalid;
}

} // namespace corvane
