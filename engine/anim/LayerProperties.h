#pragma once

namespace engine {

// Makes the interface and effect components' properties animatable (colours, sprites, fill amount,
// canvas-group alpha, anchored position, sprite-mesh colour and sprite); called once at start-up.
void RegisterLayerProperties();

}  // namespace engine
