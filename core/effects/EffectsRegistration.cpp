/*
 * Enters the effect components in the component registry, each under a text key equal to its class
 * name. The compiler does not tie the key to the type, so renaming a class leaves its key as it
 * was, and the two have to be kept in step by hand.
 */
#include "core/effects/EffectsRegistration.h"

#include "core/effects/AccelerometerParalax.h"
#include "core/effects/ChangeColorOverTime.h"
#include "core/effects/ChangeSpriteOverTime.h"
#include "core/effects/ColorLerp.h"
#include "core/effects/ColorMirrorSwap.h"
#include "core/effects/ColorSwaperImage.h"
#include "core/effects/ColorSwaperLabel.h"
#include "core/effects/CurvedAnimation.h"
#include "core/effects/DrawGizmo.h"
#include "core/effects/FlashEffect.h"
#include "core/effects/GameEmmiterController.h"
#include "core/effects/MeshMaterialOffset.h"
#include "core/effects/MeshOrder.h"
#include "core/effects/ParticleExample.h"
#include "core/effects/ParticleManager.h"
#include "core/effects/ParticleOnEnable.h"
#include "core/effects/RotateAllTheTime.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterEffectsComponents() {
    engine::ComponentRegistry::Register<ParticleManager>("ParticleManager");
    engine::ComponentRegistry::Register<CurvedAnimation>("CurvedAnimation");
    engine::ComponentRegistry::Register<GameEmmiterController>("GameEmmiterController");
    engine::ComponentRegistry::Register<FlashEffect>("FlashEffect");
    engine::ComponentRegistry::Register<ParticleOnEnable>("ParticleOnEnable");
    engine::ComponentRegistry::Register<ParticleExample>("ParticleExample");

    // Decorations of interface elements and scene objects.
    engine::ComponentRegistry::Register<ColorMirrorSwap>("ColorMirrorSwap");
    // Only the concrete swappers are entered, because ColorSwaper is abstract and cannot be
    // created. ColorMirrorSwap refers to them through that base, so one list can mix images and
    // labels.
    engine::ComponentRegistry::Register<ColorSwaperImage>("ColorSwaperImage");
    engine::ComponentRegistry::Register<ColorSwaperLabel>("ColorSwaperLabel");
    engine::ComponentRegistry::Register<RotateAllTheTime>("RotateAllTheTime");
    engine::ComponentRegistry::Register<AccelerometerParalax>("AccelerometerParalax");
    // These two share the timing of TimedCycle, which has no entry of its own here.
    engine::ComponentRegistry::Register<ChangeColorOverTime>("ChangeColorOverTime");
    engine::ComponentRegistry::Register<ChangeSpriteOverTime>("ChangeSpriteOverTime");
    engine::ComponentRegistry::Register<ColorLerp>("ColorLerp");
    // DrawGizmo adds no behaviour, yet it has an entry so that its name resolves like the others.
    engine::ComponentRegistry::Register<DrawGizmo>("DrawGizmo");
    engine::ComponentRegistry::Register<MeshMaterialOffset>("MeshMaterialOffset");
    engine::ComponentRegistry::Register<MeshOrder>("MeshOrder");
}
