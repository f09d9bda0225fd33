#pragma once

// The one rectangle type of the engine, shared with physics.
#include "engine/core/bounds.h"
