#include "core/localisation/LocalisationRegistration.h"

#include "core/localisation/FontMaterialPack.h"
#include "engine/assets/DataAssetRegistry.h"

void RegisterLocalisationAssets() { engine::DataAssetRegistry::Register<FontMaterialPack>("FontMaterialPack"); }
