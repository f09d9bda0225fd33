#pragma once

// One axis-aligned box type for the whole engine: colliders and renderers share it, so a file may
// use both.
#include "engine/render/bounds.h"
