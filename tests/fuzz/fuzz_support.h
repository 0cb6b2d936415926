#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <QCoreApplication>

namespace corvane::fuzzing {

inline std::string_view textOf(const uint8_t* data, size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// Qt objects that look for an application instance (timers, settings, translators) find one.
inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "corvane-fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app =
        QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
}

// Aborts the run with a message libFuzzer records beside the input that caused it.
[[noreturn]] void brokenInvariant(const char* what);

} // namespace corvane::fuzzing
