/*
 * Chooses between a coloured and a grey sprite each time the component is enabled, and again when
 * SetGoogleColor is called.
 */
#include "services/promotion/ImageSwapGoogleiOS.h"

#include "engine/assets/FieldBinder.h"
#include "engine/platform/Device.h"
#include "engine/ui/Image.h"
#include "engine/util/Services.h"

void ImageSwapGoogleiOS::Fields(engine::FieldBinder& f) {
    f("img", img);
    f("google", google);
    f("googleGray", googleGray);
}

void ImageSwapGoogleiOS::OnEnable() {
    // The coloured sprite stands in for an unset grey one, so the grey choice still has a picture.
    if (!googleGray) googleGray = google;
    SetGoogleColor(false);
}

void ImageSwapGoogleiOS::SetGoogleColor(bool value) {
    if (!img) return;
    const auto* device = engine::Services::Get<engine::Device>();
    // With no device service the store counts as not Amazon, and false gives grey.
    const bool amazon = device && device->TargetStore() == engine::AppStore::AmazonAppStore;
    img->sprite = value || amazon ? google : googleGray;
}
