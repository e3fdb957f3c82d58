#pragma once

#include <vector>

#include "ads/mediation/i_ad_provider.h"
#include "framework/basement/agents/awake_static.h"
#include "framework/core/offers/i_scene_offer.h"

// What the app is made of. The lower layers learn of the higher ones only through these tables.

void RegisterScenes();
void RegisterTemplates();
std::vector<Daxo::AwakeStaticAttribute> StartUpMethods();
std::vector<Daxo::SceneManagement::InitializeSceneOfferAttribute> MarkedOffers();
std::vector<Daxo::ADS::Mediation::AdsProviderNetAttribute> AdAdapters();
