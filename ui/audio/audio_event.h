#pragma once

namespace AudioNs {

// Raised by the audio manager, as sender and with no payload, whenever a volume is set.
enum class AudioEvent { OnVolumeChange = 0 };

}  // namespace AudioNs
