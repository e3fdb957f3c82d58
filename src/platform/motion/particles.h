#pragma once

#include <string>
#include <vector>

#include "platform/render/drawable.h"

// Lengths are in the node's units, times in seconds and angles in degrees anticlockwise from the right.
struct ParticleStyle {
  // Each particle draws its own value.
  struct Range {
    Range(float value) : min(value), max(value) {}
    Range(float min, float max) : min(min), max(max) {}
    float min;
    float max;
  };

  std::vector<std::string> pictures;
  std::vector<Color> colors;

  int burst = 0;       // at the start of each play
  float rate = 0;      // a second
  float duration = 0;  // of the steady flow; 0 is until Stop
  Range lifetime = 1;

  Vec2 area;  // the size of the box around the node in which they appear
  Range speed = 1;
  float direction = 90;
  float spread = 360;  // the whole width of the fan
  float gravity = 0;   // downwards
  float drag = 0;      // how fast the air slows them; at 1 they lose about two thirds of their speed in a second

  Range angle = 0;
  Range spin = 0;
  bool facesMotion = false;  // turns the picture's top to the front

  float size = 0.5f;  // of the picture's longer side
  Range sizeFactor = 1;
  float endSizeFactor = 1;
  // Shares of the lifetime.
  float fadeIn = 0;
  float fadeOut = 0.3f;

  bool leavesTrail = false;  // they stay behind when the node moves
  bool playsWhenShown = true;
  bool destroysNodeWhenDone = false;
};

// Small pictures thrown from a node. Hiding it clears them.
//
//   node.Add<Particles>(ParticleStyle{.pictures = {"common/star"}, .burst = 20, .speed = {2, 5}, .gravity = 6}, 10);
class Particles : public Drawable {
 public:
  explicit Particles(ParticleStyle look, int order = 0);

  // May change at any time, except for its pictures. A new size applies to those in the air too, and at 0 or less
  // nothing is drawn.
  ParticleStyle style;
  // A tap on the steady flow that Play, Stop and hiding leave as it is.
  bool emitting = true;
  // Under an overlay canvas it must be the screen.
  Space space = Space::World;

  void Play();
  // Those in the air live on.
  void Stop();
  void Clear() { particles_.clear(); }
  // True until the last particle of a play has gone.
  bool IsPlaying() const { return playing_ || !particles_.empty(); }
  int Count() const { return static_cast<int>(particles_.size()); }

  Space DrawsIn() const override { return space; }
  void Draw(const Painter& painter) override;
  void ListPictures(std::vector<Picture>& pictures) const override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float angle;
    float spin;
    float sizeFactor;
    float lifetime;
    float age;
    int picture;
    Color color;
  };

  void Step();
  void Emit(float seconds);
  Particle NewParticle() const;
  void Move(Particle& particle, float seconds) const;
  void DrawOne(const Painter& painter, const Particle& particle) const;

  std::vector<Picture> pictures_;
  std::vector<Particle> particles_;
  bool playing_ = false;
  float playTime_ = 0;
  float owed_ = 0;
};
