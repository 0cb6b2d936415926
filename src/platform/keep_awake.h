#pragma once

namespace corvane {

// Keeps the display from dimming or locking while the operator watches a turning motor, where
// the desktop lets an application ask for that. Both calls may be repeated: a second hold()
// holds nothing more, a release() without a hold does nothing.
class KeepAwake {
public:
    virtual ~KeepAwake() = default;

    virtual void hold() = 0;
    virtual void release() = 0;
};

} // namespace corvane
