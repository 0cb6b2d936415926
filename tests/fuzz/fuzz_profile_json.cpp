// A motor profile as the bench or an imported file gives it: the tolerant reader keeps what it
// can, and what it keeps survives the bench's own round trip through the wire form.
#include "domain/corvane_exception.h"
#include "domain/motor_profile.h"
#include "fuzz_support.h"
#include "protocol/protocol_codec.h"

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    MotorProfile profile;
    try {
        profile = MotorProfile::fromJson(ProtocolCodec::decodeObject(text));
    } catch (const CorvaneException&) {
        return 0;
    }

    const MotorProfile again = MotorProfile::fromJson(profile.toJson());
    if (!again.sameAs(profile))
        fuzzing::brokenInvariant("a profile reads differently after its own wire form");
    (void)profile.summary();
    (void)profile.kvValue();
    (void)MotorProfile::fitName(profile.name);
    return 0;
}
