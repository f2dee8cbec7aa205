#pragma once

namespace AudioNs {

// The audio manager component and its enums.
void RegisterAudioTypes();

}  // namespace AudioNs
