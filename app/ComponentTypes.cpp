/*
 * Runs the registration functions of the engine and the game in one fixed sequence, with no
 * condition and no result to check. A module whose types scene files name takes part through its
 * header above and its call below. RunProgram makes the call once the services are installed and
 * before it creates the world and loads the first scene, so the types are known by the time a
 * scene file names them.
 */
#include "app/ComponentTypes.h"

#include "core/effects/EffectsRegistration.h"
#include "core/localisation/LocalisationRegistration.h"
#include "core/popups/PopUpRegistration.h"
#include "core/save/SaveRegistration.h"
#include "core/settings/SettingsRegistration.h"
#include "core/shop/ShopRegistration.h"
#include "core/sound/SoundRegistration.h"
#include "core/wallet/WalletRegistration.h"
#include "core/widgets/WidgetRegistration.h"
#include "engine/anim/AnimRegistration.h"
#include "engine/anim/LayerProperties.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/calls/CallRegistration.h"
#include "engine/fx/FxRegistration.h"
#include "engine/nav/NavRegistration.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/ui/UiRegistration.h"
#include "pets/PetRegistration.h"
#include "progression/ProgressionRegistration.h"
#include "rooms/RoomRegistration.h"
#include "rooms/camera/CameraRegistration.h"
#include "rooms/coins/CoinRegistration.h"
#include "services/ServiceRegistration.h"
#include "shell/ShellRegistration.h"
#include "shell/boot/BootRegistration.h"

namespace app {

void RegisterComponentTypes() {
    engine::RegisterPresentation();
    engine::RegisterAnimComponents();
    engine::RegisterLayerProperties();
    engine::RegisterAudioComponents();
    engine::RegisterFxComponents();
    engine::RegisterNavComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterCallComponents();
    // The calls above are to the engine namespace; from here on they are unqualified and register
    // the game's own modules.
    RegisterSaveComponents();
    RegisterLocalisationAssets();
    RegisterSoundComponents();
    RegisterCameraComponents();
    RegisterEffectsComponents();
    RegisterWalletComponents();
    RegisterWidgetComponents();
    RegisterPopUpComponents();
    RegisterSettingsComponents();
    RegisterShopComponents();
    RegisterRoomComponents();
    RegisterCoinComponents();
    RegisterPetComponents();
    RegisterProgressionComponents();
    RegisterServices();
    RegisterShellComponents();
    RegisterBootComponents();
}

}  // namespace app
