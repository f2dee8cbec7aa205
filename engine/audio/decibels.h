#pragma once
// Mixer levels are in decibels; the backends take linear gains.
namespace eng {

// At or below this level a mixer parameter silences its group.
inline constexpr float kSilentDecibels = -80.0f;

// 10^(dB/20); 0 at kSilentDecibels and below.
float DecibelsToGain(float decibels);

}  // namespace eng
