#pragma once
// The choices of the custom game's two on-or-off settings: custom8 (weapons of mass destruction)
// and custom9 (the United Nations); 0 while nothing was chosen.
namespace SandboxChoice {
enum : int {
    Kept = 1,
    Removed = 2,
};
}  // namespace SandboxChoice
