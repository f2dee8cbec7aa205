// Registers the game's component types and names with the engine.
namespace lumenfold {
void RegisterGameTypes() {}
}  // namespace lumenfold
