/*
 * Moves an object with a particle system to the pointer each frame and emits one particle on a key
 * press. Awake switches the component off outside development runs or when there is nothing to
 * emit from.
 */
#include "core/effects/ParticleExample.h"

#include "engine/assets/FieldBinder.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/RunOptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"

void ParticleExample::Fields(engine::FieldBinder& f) { f("bubbles", bubbles); }

void ParticleExample::Awake() {
    if (!engine::DevMode()) {
        SetEnabled(false);
    } else if (!bubbles || !bubbles->GetComponent<engine::ParticleSystem>()) {
        engine::Log::Warning("ParticleExample on " + object().name() + ": no bubbles to blow");
        SetEnabled(false);
    }
}

void ParticleExample::Update() {
    // Checked again each frame, as the object may be destroyed after Awake.
    engine::SceneObject* target = bubbles.Get();
    if (!target) return;
    if (const engine::Camera* camera = engine::Camera::main()) {
        target->transform().SetPosition(camera->ScreenToWorldPoint(engine::Input::mousePosition()));
    }
    // Shift may be held, but Space counts only in the frame it goes down.
    if (engine::Input::GetKey(engine::KeyCode::LeftShift) && engine::Input::GetKeyDown(engine::KeyCode::Space)) {
        if (auto* particles = target->GetComponent<engine::ParticleSystem>()) particles->Emit(1);
    }
}
