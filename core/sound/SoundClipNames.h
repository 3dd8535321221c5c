#pragma once

// Every clip the game plays, in id order: the game's clip ids and the clip generator both read this
// list. A name is also its clip's resource name under "AudioClips/", so the names stay exactly as
// the clips are called (Potal_Open; no COIN_BOUNCE_2).
#define MIRTH_SOUND_CLIPS(X) \
    X(Bell) X(Cabin_Ambience) X(Chomp) X(Coin_1) X(Coin_2) X(Coin_3) X(Coin_get) X(Enter_Store) \
    X(RozIza_Close) X(RozIza_Open) X(Whiskerly_2_c) X(MIRTHHOOFS_MUSIC_INTRO) X(MIRTHHOOFS_MUSIC_LOOP) \
    X(Logo_VL_Melodia) X(Meow_1) X(Meow_2) X(ITEM_POOF) X(Pop_Close) X(Pop_Open) X(Portal_Close) \
    X(Portal_Loop) X(Potal_Open) X(Puff_1) X(Puff_2) X(Purchase_Success) X(Purr) X(Share) \
    X(BFD_background_loop) X(BFD_caja_de_gato) X(BFD_caja_de_gato_2) X(BFD_caja_de_gato_3) X(BFD_close) \
    X(BFD_close_2) X(BFD_gato_nuevo) X(BFD_loop_regalo_abierto) X(BFD_open) X(BFD_open_2) \
    X(BFD_puzzle_destapado) X(BFD_puzzle_pad) X(BFD_puzzle_piece) X(BFD_regalo_abierto) \
    X(BFD_regalo_abierto_2) X(BFD_regalo_entra) X(this_is_not_real) X(BFD_ITEM) X(BFD_MEMENTO) X(BFD_GOLD) \
    X(BFD_LOOP_END) X(BFD_LOOP) X(TAP_DUST_RR1_POST) X(TAP_DUST_RR2_POST) X(TAP_DUST_RR3_POST) \
    X(TAP_HARD_RR1_POST) X(TAP_HARD_RR2_POST) X(TAP_HARD_RR3_POST) X(TAP_METAL_LOUD_RR1_POST) \
    X(TAP_METAL_LOUD_RR2_POST) X(TAP_METAL_LOUD_RR3_POST) X(TAP_METAL_SOFT_RR1_POST) \
    X(TAP_METAL_SOFT_RR2_POST) X(TAP_METAL_SOFT_RR3_POST) X(TAP_POOP_RR1_POST) X(TAP_POOP_RR2_POST) \
    X(TAP_POOP_RR3_POST) X(TAP_POP_RR1_POST) X(TAP_POP_RR2_POST) X(TAP_SOFT_RR1_POST) X(TAP_SOFT_RR2_POST) \
    X(TAP_SOFT_RR3_POST) X(TAP_SQUISHY_RR1_POST) X(TAP_SQUISHY_RR2_POST) X(TAP_SQUISHY_RR3_POST) \
    X(BFD_NEWCAT_BUTTON_END) X(BFD_NEWCAT_LOOP_A) X(BFD_NEWCAT_BUTTON_OPEN) X(BFD_NEWCAT_LOOP_B) X(Bark_1) \
    X(Bark_2) X(Bark_3) X(Bark_4) X(Bark_5) X(Bark_6) X(Bark_7) X(Bark_8) X(Double_Bark) X(Growl_1) \
    X(P_CRYSTAL_TAP_RR4) X(P_PUZZLE_SOLVE) X(P_BREWHOLLOW_PUZZLE) X(P_BrewhollowClick_01) \
    X(P_BrewhollowClick_02) X(P_BrewhollowClick_03) X(P_FIZZMOOR_Shark) X(P_PUZZLE_FAIL) X(BRUSH_1) \
    X(BRUSH_2) X(BRUSH_3) X(BRUSH_4) X(COIN_BOUNCE_1) X(COIN_BOUNCE_3) X(COIN_BOUNCE) X(COIN_POCKET) \
    X(DAILY_REWARD) X(FISH_ATTRACTION) X(FISH_CLOSE) X(FISH_OPEN) X(FISHING_LOOP) X(FISHING_ROD) \
    X(MH_VOX_AWW_1) X(MH_VOX_AWW_2) X(MH_VOX_BYE) X(MH_VOX_FOOIE) X(MH_VOX_HAPPY) X(MH_VOX_HEY_2) \
    X(MH_VOX_HEY_3) X(MH_VOX_HEY) X(MH_VOX_HMM) X(MH_VOX_HUH_1) X(MH_VOX_HUH_2) X(MH_VOX_MAD) X(MH_VOX_YES) \
    X(MINIGAME_SUCCESS) X(NEW_PLIMT_INTRO) X(NEW_PLIMT_LOOP) X(PORTAL_IN) X(PORTAL_OUT) X(RING_BOUNCE_1) \
    X(RING_BOUNCE_2) X(RING_TOSS) X(TARGET_AIM) X(TARGET_HIT_1) X(TARGET_HIT_2) X(TARGET_HIT_3) \
    X(TARGET_SHOOT) X(WASH_1) X(WASH_2) X(WASH_3) X(WASH_4)
