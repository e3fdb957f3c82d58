#pragma once

#include "framework/core/scene_loading/scene_loader_base.h"

// The game's door to the loader's scene offers.
namespace Daxo::OffersManager {

inline void AddOffer(std::shared_ptr<SceneManagement::ISceneOffer> offer) {
  SceneManagement::SceneLoaderBase::AddOffer(std::move(offer));
}

inline void RemoveOffer(const SceneManagement::ISceneOffer& offer) {
  SceneManagement::SceneLoaderBase::RemoveOffer(offer);
}

template <class T>
void RemoveOffer() {
  SceneManagement::SceneLoaderBase::RemoveOffers<T>();
}

template <class T>
std::shared_ptr<T> Find() {
  return SceneManagement::SceneLoaderBase::FindOffer<T>();
}

}  // namespace Daxo::OffersManager
