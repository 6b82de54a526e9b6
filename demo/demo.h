#pragma once

#include "platform/host.h"

namespace lx::demo {

// Shows a frame of glyphs, the 16 colours and each key read; F3 ends, C starts
// the program again by name.
void run(Host& host);

}  // namespace lx::demo
