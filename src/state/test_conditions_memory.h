#pragma once

#include "domain/test_conditions.h"

namespace corvane {

class Preferences;

// The air the operator last gave, kept under "testConditions" so that the next session
// starts from it: a bench room changes little from one day to the next. Nothing stored, or
// something unreadable, reads as nothing given.
class TestConditionsMemory {
public:
    explicit TestConditionsMemory(Preferences& preferences) : m_preferences(preferences) {}

    TestConditions recalled() const;
    void remember(const TestConditions& conditions);

private:
    Preferences& m_preferences;
};

} // namespace corvane
