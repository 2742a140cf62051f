// The scaled presentation's cost: the game's 960 x 544 frame, drawn into a
// framebuffer object, shown in a window a whole number of times its size.
#pragma once

namespace bench {
// Median ms of one presentation into a window of width x height pixels on
// the current display, timed to glFinish.
double presentMillis(int width, int height);
}  // namespace bench
