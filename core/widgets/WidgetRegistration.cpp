/*
 * Enters the widget classes in ComponentRegistry and some of their methods in AnimationHooks, each
 * under a string, so that data can refer to them by name. One function does it all in a flat run
 * of calls, with no state kept here and no result returned. Types from the animation engine are
 * registered elsewhere, by RegisterAnimComponents.
 */
#include "core/widgets/WidgetRegistration.h"

#include "core/widgets/AlertEnabler.h"
#include "core/widgets/AnimatedButton.h"
#include "core/widgets/AnimatedGameText.h"
#include "core/widgets/ChangeWidthIfIphoneX.h"
#include "core/widgets/DisableGO.h"
#include "core/widgets/HideShowGO.h"
#include "core/widgets/ImageSwaper.h"
#include "core/widgets/MoveBtnsIphoneX.h"
#include "core/widgets/OnHoldChangeSprite.h"
#include "core/widgets/OnTapAnimator.h"
#include "core/widgets/OnTapChangeSprite.h"
#include "core/widgets/OrvoDropDown.h"
#include "core/widgets/RawImageScroller.h"
#include "core/widgets/ScaleTweener.h"
#include "core/widgets/ScreenPositioner.h"
#include "core/widgets/ScreenScaler.h"
#include "core/widgets/SetRandomSpriteFromList.h"
#include "core/widgets/Shaker.h"
#include "core/widgets/SortAxis.h"
#include "core/widgets/SortSpriteAxis.h"
#include "core/widgets/SortingGroupAxis.h"
#include "core/widgets/SpriteSwaper.h"
#include "core/widgets/TapTapNow.h"
#include "core/widgets/ToggleImagesInTime.h"
#include "core/widgets/TurnOnAtStart.h"
#include "core/widgets/TweenCaller.h"
#include "core/widgets/TweenLooper.h"
#include "core/widgets/UIDragger.h"
#include "core/widgets/UILogNode.h"
#include "core/widgets/UILogScroll.h"
#include "core/widgets/UITimer.h"
#include "core/widgets/threeDots.h"
#include "engine/anim/AnimationHooks.h"
#include "engine/assets/ComponentRegistry.h"

// A new widget takes an include above and a Register line here, plus a hook line for each method
// to be called by name. Every component string equals its class name and every hook string its
// method name, letter case included. The strings are separate from the C++ names: renaming a class
// in code does not change its string, and changing a string cuts off data that still uses the old
// one.
void RegisterWidgetComponents() {
    engine::ComponentRegistry::Register<ScaleTweener>("ScaleTweener");
    engine::ComponentRegistry::Register<TweenCaller>("TweenCaller");
    // TweenLooper plays nothing by itself but calls a TweenCaller it refers to, so a looping
    // animation needs both types.
    engine::ComponentRegistry::Register<TweenLooper>("TweenLooper");
    // SortAxis does its own sorting on a sorting group, while the next two derive from
    // HeightSorter, which has no line of its own here.
    engine::ComponentRegistry::Register<SortAxis>("SortAxis");
    engine::ComponentRegistry::Register<SortingGroupAxis>("SortingGroupAxis");
    engine::ComponentRegistry::Register<SortSpriteAxis>("SortSpriteAxis");
    engine::ComponentRegistry::Register<AnimatedGameText>("AnimatedGameText");
    engine::ComponentRegistry::Register<AnimatedButton>("AnimatedButton");
    engine::ComponentRegistry::Register<UITimer>("UITimer");
    engine::ComponentRegistry::Register<threeDots>("threeDots");
    engine::ComponentRegistry::Register<UIDragger>("UIDragger");
    // FakeSwipe takes a distance, so the hooks name its two wrappers, which need no argument and
    // pass 25 units to either side.
    engine::AnimationHooks::Register<UIDragger>("FakeSwipeLeft", &UIDragger::FakeSwipeLeft);
    engine::AnimationHooks::Register<UIDragger>("FakeSwipeRight", &UIDragger::FakeSwipeRight);
    engine::AnimationHooks::Register<UIDragger>("ResetContent", &UIDragger::ResetContent);
    // Picture cycling and scrolling.
    engine::ComponentRegistry::Register<ImageSwaper>("ImageSwaper");
    engine::ComponentRegistry::Register<RawImageScroller>("RawImageScroller");

    // The small interface kit the windows share.
    engine::ComponentRegistry::Register<Shaker>("Shaker");
    engine::ComponentRegistry::Register<HideShowGO>("HideShowGO");
    engine::AnimationHooks::Register<HideShowGO>("HideGo", &HideShowGO::HideGo);
    // The cast picks the ShowGO that takes no arguments; with several overloads the bare name
    // would not tell the compiler which one is meant.
    engine::AnimationHooks::Register<HideShowGO>("ShowGO", static_cast<void (HideShowGO::*)()>(&HideShowGO::ShowGO));
    engine::AnimationHooks::Register<HideShowGO>("ShowCrossPromo", &HideShowGO::ShowCrossPromo);
    engine::ComponentRegistry::Register<OrvoDropDown>("OrvoDropDown");
    // The name OnTap is registered for several classes, here and further down; the type argument
    // says whose method each line means.
    engine::AnimationHooks::Register<OrvoDropDown>("OnTap", &OrvoDropDown::OnTap);
    // No include above carries this class's name; its declaration comes in through the other
    // headers.
    engine::ComponentRegistry::Register<OrvoDropDownButton>("OrvoDropDownButton");
    engine::AnimationHooks::Register<OrvoDropDownButton>("OnTap", &OrvoDropDownButton::OnTap);

    // Small behaviours of windows and room sprites.
    engine::ComponentRegistry::Register<AlertEnabler>("AlertEnabler");
    engine::ComponentRegistry::Register<ChangeWidthIfIphoneX>("ChangeWidthIfIphoneX");
    engine::ComponentRegistry::Register<DisableGO>("DisableGO");
    engine::ComponentRegistry::Register<MoveBtnsIphoneX>("MoveBtnsIphoneX");
    engine::ComponentRegistry::Register<OnHoldChangeSprite>("OnHoldChangeSprite");
    engine::ComponentRegistry::Register<OnTapAnimator>("OnTapAnimator");
    engine::ComponentRegistry::Register<OnTapChangeSprite>("OnTapChangeSprite");
    engine::ComponentRegistry::Register<ScreenPositioner>("ScreenPositioner");
    engine::ComponentRegistry::Register<ScreenScaler>("ScreenScaler");
    engine::ComponentRegistry::Register<SetRandomSpriteFromList>("SetRandomSpriteFromList");
    engine::ComponentRegistry::Register<SpriteSwaper>("SpriteSwaper");
    engine::ComponentRegistry::Register<TapTapNow>("TapTapNow");
    engine::ComponentRegistry::Register<ToggleImagesInTime>("ToggleImagesInTime");
    engine::ComponentRegistry::Register<TurnOnAtStart>("TurnOnAtStart");
    engine::ComponentRegistry::Register<UILogNode>("UILogNode");
    // UILogScroll looks for a UILogNode on each line it makes from its template, so a working list
    // needs the type above as well.
    engine::ComponentRegistry::Register<UILogScroll>("UILogScroll");
    // UILogNode::OnTap raises the node's tap event, which UILogScroll passes on as the chosen
    // line. Here too each class is registered before its hooks, though the lines stand further
    // apart.
    engine::AnimationHooks::Register<UILogNode>("OnTap", &UILogNode::OnTap);
    engine::AnimationHooks::Register<DisableGO>("DisableThisGO", &DisableGO::DisableThisGO);
    engine::AnimationHooks::Register<AlertEnabler>("OnTap", &AlertEnabler::OnTap);
}
