#pragma once
// The wire test bench's two clips set from a typed wire length: the second clip follows the
// length; when it would leave the bench it stops at the end and the first clip gives way. The
// wires on each clip's terminal follow it.

// The bench's rightmost place for its second clip.
inline constexpr int BenchLastClipOffset = 525;

// Gives the lab's bench at `index` the wire length `length` in cm (0 ≤ length ≤ 82.4): the
// clips are placed for its whole centimetres, the resistance is that of the exact length. True
// when a clip moved or a probe was lifted off one, which changes the lab even where the length
// stays: clips set by a drag stand for tenths of a centimetre.
bool ApplyBenchWireLength(int index, double length);
