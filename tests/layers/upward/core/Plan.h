#pragma once

// A core header that reaches up into the handlers and pulls in Qt: both must be caught.
#include "handlers/MealsHandlers.h"

#include <QString>
