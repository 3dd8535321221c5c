#pragma once

namespace engine {

// The "SpriteRenderer", "SortingGroup" and "Camera" components, pictures (".png", as sprites with
// the pivot in the centre, and as textures) and render targets (".target": "width height"); the
// program calls it at start-up, a test in its set-up.
void RegisterRenderComponents();

}  // namespace engine
