#pragma once

#include "support/MemoryPlannerWindow.h"

#include <gtest/gtest.h>

namespace corvanta::test {

// The planner window without a screen, as a GoogleTest fixture.
class PlannerFixture : public ::testing::Test, protected MemoryPlannerWindow {};

} // namespace corvanta::test
