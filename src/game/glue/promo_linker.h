#pragma once

#include "promo/panels/movables.h"
#include "promo/panels/promo_animated_ui.h"
#include "promo/panels/promo_buttons.h"

// The game's own names for the promo components.
namespace Daxo::Linker {

class MovableIcon final : public PromoPlugin::MovableIcon {};
class MovableObject final : public PromoPlugin::MovableObject {};
class PromoAnimatedUI final : public PromoPlugin::PromoAnimatedUI {};
class PromoButton final : public PromoPlugin::PromoButton {};
class PromoUI final : public PromoPlugin::PromoUI {};

}  // namespace Daxo::Linker

namespace PromoPlugin::Linker {

class OpenPublishserAccount final : public PromoPlugin::OpenPublishserAccount {};
class RotatableObject final : public PromoPlugin::RotatableObject {};

}  // namespace PromoPlugin::Linker
