// How the frames of a run went, for the play benchmark (bench/play): passes,
// drawings skipped, how late each frame started against its slot, and when
// the first frame was shown. Kept in fixed counters (a frame never
// allocates) and written, when the environment variable TESSIL_FRAME_STATS
// names a file, as one line when the program ends:
//   passes=N drawn=N skipped=N late_p50_ms=X late_p99_ms=X late_max_ms=X
//   first_present_ns=T   (CLOCK_MONOTONIC, nanoseconds)
// and on a second line the passes whose drawing was skipped (the first 16):
//   skipped_passes=P,P,...
#pragma once

#include <cstdint>

namespace tessil {

// Reads TESSIL_FRAME_STATS; initEngine calls it.
void startFrameStats();
// A pass ended: whether its frame was drawn (and shown), and how late, in
// microseconds, the next frame starts against its slot (0 when unpaced).
void noteFrame(bool drawn, std::int64_t lateMicros);

}  // namespace tessil
