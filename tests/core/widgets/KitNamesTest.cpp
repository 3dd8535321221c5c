#include <gtest/gtest.h>

#include "app/ComponentTypes.h"
#include "engine/assets/ComponentRegistry.h"

namespace {

// Scene data names the interface kit's widgets and effects by these names.
TEST(KitNames, EveryWidgetAndEffectIsKnownByName) {
    app::RegisterComponentTypes();
    for (const char* name :
         {// bursts and flash
          "GameEmmiterController", "ParticleOnEnable", "FlashEffect", "ParticleExample",
          // tweeners and depth sorting
          "ScaleTweener", "TweenCaller", "TweenLooper", "SortAxis", "SortingGroupAxis", "SortSpriteAxis",
          // chat widgets
          "AnimatedButton", "threeDots",
          // interface widgets
          "UIDragger", "UILogNode", "UILogScroll", "TapTapNow", "ToggleImagesInTime", "OnHoldChangeSprite",
          "OnTapAnimator", "OnTapChangeSprite", "HideShowGO", "DisableGO", "DisableOnStat", "TurnOnAtStart",
          "AlertEnabler", "ChangeWidthIfIphoneX", "MoveBtnsIphoneX", "ScreenPositioner", "ScreenScaler",
          "RawImageScroller", "ImageSwaper", "SpriteSwaper", "SetRandomSpriteFromList", "Shaker", "OrvoDropDown",
          "OrvoDropDownButton", "MenuToggler",
          // sprite and scene effects
          "ChangeColorOverTime", "ChangeSpriteOverTime", "ColorLerp", "ColorMirrorSwap", "ColorSwaperImage",
          "ColorSwaperLabel", "DrawGizmo", "AccelerometerParalax", "MeshMaterialOffset", "MeshOrder", "RotateAllTheTime"}) {
        EXPECT_TRUE(engine::ComponentRegistry::Find(name)) << name;
    }
}

}  // namespace
