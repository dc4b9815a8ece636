#pragma once

#include "support/MemoryPlannerWindow.h"

#include <gtest/gtest.h>

namespace corvanta::testing {

// The planner window without a screen, as a GoogleTest fixture.
class PlannerFixture : public ::testing::Test, protected MemoryPlannerWindow {};

} // namespace corvanta::testing
