#pragma once

#include "core/Plan.h"
