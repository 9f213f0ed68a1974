// SPDX-License-Identifier: MIT
// Drawing benchmarks the driver runs beside its start-up and memory figures.
#pragma once
#include <map>
#include <string>

class GameWindow;

namespace bench {

// Median processor time of one call in microseconds, by benchmark name: "memcpy" (one
// copy of the back buffer), "PutChip map", "PutChip sprite", "PutMap" and
// "Scene 1" .. "Scene 15", "FillPattern" (the picture area filled with the
// tile read from its file) and "Pattern fill, kept tile" (the same fill
// from a tile read before). The game window has a stage in play; the pattern
// tile of the scenes is read from patternFolder. Repetitions of all of them
// are interleaved, so a busy machine slows them alike.
std::map<std::string, double> RunDrawBenchmarks(GameWindow& game, const std::string& patternFolder, int repetitions);

}  // namespace bench
