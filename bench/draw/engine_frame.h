// The benchmark frame through the engine (offscreen Mesa); median ms/frame.
#pragma once

namespace bench {
double engineFrameMillis();
}
