// Program parameters as the operator types them: every typed text is either refused with a
// message or stored, and values that pass every check give a finite plan.
#include "domain/procedure_spec.h"
#include "fuzz_support.h"

#include <cmath>

#include <QStringList>

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const auto& modes = allAnalyzeModes;
    // The first byte picks the program; the remainder keeps any byte value inside the list. The
    // bytes after it are the typed text, one line per parameter.
    const ProcedureSpec& spec = ProcedureSpec::of(modes[data[0] % modes.size()]);
    const QStringList typed =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1))
            .split(QLatin1Char('\n'));

    ParamValues values = spec.defaults();
    bool refused = false;
    for (size_t i = 0; i < spec.params.size(); ++i) {
        const ProcedureParam& param = spec.params[i];
        // Parameters beyond the last typed line are checked as empty text, and surplus lines are
        // ignored.
        const QString text = qsizetype(i) < typed.size() ? typed[qsizetype(i)] : QString();
        if (const auto error = param.validate(text)) {
            if (error->english().isEmpty())
                fuzzing::brokenInvariant("a refused parameter has no message");
            refused = true;
            // Checking goes on after a refusal, so the remaining parameters are still exercised.
            continue;
        }
        const WireNumber value = param.parse(text);
        const double number = value.toDouble();
        // NaN compares false with both bounds, so only the finiteness test can catch it.
        if (!std::isfinite(number) || number < param.min || number > param.max)
            fuzzing::brokenInvariant("a stored parameter is outside its allowed range");
        values.set(param.key, value);
    }
    // A refused parameter still holds its default here, so such a set is not what was typed and
    // its plan is not judged.
    if (refused || !spec.crossIssues(values).empty())
        return 0;

    const ThrottleSchedule plan = spec.schedule(values);
    if (!std::isfinite(plan.seconds()))
        fuzzing::brokenInvariant("an accepted program has an endless plan");
    (void)spec.estimateSeconds(values);
    (void)spec.pointCount(values);
    return 0;
}
