#pragma once

// A core header that reaches up into the planner and pulls in Qt: both must be caught.
#include "planner/Planner.h"

#include <QString>
