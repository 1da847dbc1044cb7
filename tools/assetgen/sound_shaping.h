// Shaping of generated sounds: trimmed, evenly loud, with soft edges; and the illegal-card effect.
#pragma once

#include "tools/assetgen/wave_file.h"

namespace zarna {

// Cuts the quiet lead-in and tail (below `threshold` of full scale), keeping `marginMs` of each.
void TrimSilence(MonoSound& sound, double threshold, int marginMs);

// Scales the samples so that the loudest one reaches `peak` of full scale; silence stays silent.
void NormalizePeak(MonoSound& sound, double peak);

// Linear fade-in and fade-out of `ms` milliseconds, so a cut never clicks.
void FadeEdges(MonoSound& sound, int ms);

// A short, soft two-note fall: the sound of a card that may not be played.
MonoSound IllegalCardSound(int sampleRate);

}  // namespace zarna
