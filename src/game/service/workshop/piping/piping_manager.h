#pragma once

#include <vector>

#include "game/service/workshop/piping/lamp.h"
#include "game/service/workshop/piping/level_info.h"

namespace Workshop {

enum class wiresType { redWires = 0, blueWires = 1 };

// The puzzle that mends the battery: wire tiles are turned until they lead to the lamp.
class PipingManager : public Component {
 public:
  // Each adds a LevelInfo to its node.
  std::vector<Builder> levels;
  Ref<Particles> wellDone;
  Ref<Particles> stars;
  Ref<Sprite> fon;
  Ref<Lamp> lamp;
  Ref<Node> fingerPipingTouch;
  Picture angle;
  Picture triangle;
  Picture pipe;
  Picture start_end;
  Picture cross;
  // The root of the view.
  Ref<Node> self;

  // Each once a level: at the winning move, and when the celebration is over.
  Event<> Solved;
  Event<> GameOverEvent;

  // An index outside the list does nothing.
  void SetLevel(bool random, int level = 0);
  void HideCurrentLevel();
  void ShowCurrentLevel();
  void ShowHelp();
  void HideHelp();
  void Release();
  // Ends the level unsolved, for trying out what follows it.
  void GameOverEditor();

  // The last of the level's tiles that is not right, or null.
  PipingInfo* WrongTile() const;

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  void DropLevel();
  void SetSprites(wiresType style);
  const Picture& SpriteOf(PipingType type) const;
  void CheckPiping();
  void Celebrate();
  void Finish();

  Ref<LevelInfo> currentLevel;
  Tween seq;
};

}  // namespace Workshop
