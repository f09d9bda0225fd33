#pragma once

// The one rectangle type of the engine, shared with rendering.
#include "engine/core/bounds.h"
