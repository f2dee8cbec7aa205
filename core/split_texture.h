#pragma once

// Carries no data or behaviour of its own.
class SplitTexture {};
