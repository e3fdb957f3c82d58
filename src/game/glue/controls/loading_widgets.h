#pragma once

#include "platform/scene/component.h"

namespace Daxo::SceneManagement {

// Base of the widgets on the fade, which follow the loader's progress while they are shown.
class LoadingWidget : public Component {
 protected:
  virtual void OnLoadProgressChange(float progress) = 0;
  virtual void ShowStart() { OnLoadProgressChange(0); }

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

// Fills the image on its node.
class LoadingIndicator final : public LoadingWidget {
  void OnLoadProgressChange(float progress) override;
};

// Writes the label on its node.
class LoadingPercent final : public LoadingWidget {
  void OnLoadProgressChange(float progress) override;
  void ShowStart() override;
};

// Stretches its own box.
class LoadingProgressRect final : public LoadingWidget {
  void OnLoadProgressChange(float progress) override;
};

}  // namespace Daxo::SceneManagement
