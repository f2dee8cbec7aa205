#pragma once

namespace eng {

// The audio source component and the clip and mixer asset kinds.
void RegisterAudioTypes();

}  // namespace eng
