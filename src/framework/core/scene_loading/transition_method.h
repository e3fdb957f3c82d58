#pragma once

namespace Daxo::SceneManagement {

enum class TransitionMethod {
  Default,  // whatever the project settings say
  Tween,    // faded, with loading widgets and loadables
  None,     // no fade at all
};

}  // namespace Daxo::SceneManagement
