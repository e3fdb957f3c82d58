#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace Daxo::SceneManagement {

enum class OfferReply : std::uint8_t {
  Skipped,      // ask the next offer
  ShownNoAds,   // the offer has taken the switch over: load at once
  ShowWithAds,  // the offer has started an ad: load when it has closed
};

using SceneSet = std::set<std::string>;

// Something that gets its turn while a real scene switch has the screen covered.
class ISceneOffer {
 public:
  virtual ~ISceneOffer() = default;

  // An empty offer has nothing to offer in this app and is never registered.
  virtual bool IsEmpty() const = 0;
  // An invalid offer leaves the registry when its turn comes.
  virtual bool IsValid() const = 0;
  // Higher is asked first.
  virtual int priority() const = 0;
  virtual OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) = 0;
  virtual SceneSet ScenesList() const = 0;
  // The offer's own scene; empty when it has none.
  virtual std::string OfferScene() const = 0;
};

// Marks an offer class for the loader to make by itself: a row of the app's table of offers.
struct InitializeSceneOfferAttribute {
  template <std::derived_from<ISceneOffer> T>
  static InitializeSceneOfferAttribute On() {
    return {[]() -> std::shared_ptr<ISceneOffer> { return std::make_shared<T>(); }};
  }

  std::shared_ptr<ISceneOffer> (*create)();
};

}  // namespace Daxo::SceneManagement
