/*
 * Throws small pictures from a node, then moves, fades and drops them frame by frame. Play only
 * notes how many are owed. While the node is enabled, Step moves the living particles, erases
 * those whose time is up and lets Emit make the owed ones. A play lasts until the flow has ended
 * and the last particle has gone, and only then may Step destroy the node.
 */
#include "platform/motion/particles.h"

#include "platform/core/random.h"
#include "platform/scene/clock.h"
#include "platform/scene/frame.h"
#include "platform/scene/node.h"

namespace {

// Every particle is blended on the CPU where there is no GPU.
constexpr int kMostParticles = 400;

float Pick(ParticleStyle::Range range) { return Random::Cosmetic().Float(range.min, range.max); }
float PickWithin(float width) { return Pick({-width / 2, width / 2}); }
int PickIndex(size_t count) { return Random::Cosmetic().Int(0, static_cast<int>(count)); }
// A length of zero means no fade, so the share is full at once and nothing is divided by zero.
float Ramp(float share, float length) { return length > 0 ? Clamp01(share / length) : 1; }

}  // namespace

Particles::Particles(ParticleStyle look, int order) : style(std::move(look)) {
  sortOrder = order;
  for (const std::string& name : style.pictures) {
    // Names that give no picture are dropped, so a particle's index refers to pictures_ and not to
    // style.pictures.
    if (Picture picture = Picture::Named(name)) pictures_.push_back(std::move(picture));
  }
}

void Particles::Play() {
  playing_ = true;
  playTime_ = 0;
  // The burst appears in the next Step. Playing again leaves those in the air alone but forgets
  // any fraction still owed.
  owed_ = static_cast<float>(style.burst);
}

void Particles::Stop() { playing_ = false; }

void Particles::OnEnabled() {
  Frame::On(Phase::Animation) += {this, &Particles::Step};
  if (style.playsWhenShown) Play();
}

void Particles::OnDisabled() {
  Frame::On(Phase::Animation) -= {this, &Particles::Step};
  // Otherwise a one-off effect would play again when its screen comes back.
  if (style.destroysNodeWhenDone && IsPlaying()) GetNode().Destroy();
  Stop();
  Clear();
}

void Particles::Step() {
  const float seconds = Clock::Delta();
  if (!IsPlaying() || seconds <= 0) return;
  for (Particle& particle : particles_) Move(particle, seconds);
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (playing_) Emit(seconds);
  if (style.destroysNodeWhenDone && !IsPlaying()) GetNode().Destroy();
}

void Particles::Emit(float seconds) {
  if (emitting) owed_ += style.rate * seconds;
  // The fraction is carried over: 1.5 owed makes one particle now and leaves 0.5. Those above the
  // limit are still counted off, so they do not come later in a rush.
  for (; owed_ >= 1; --owed_) {
    if (Count() == kMostParticles) continue;
    // A head start within the frame keeps a fast jet from coming in clumps.
    Move(particles_.emplace_back(NewParticle()), Pick({0, seconds}));
  }
  playTime_ += seconds;
  // Without a rate the play ends right after its burst. Time runs on while `emitting` is off.
  playing_ = style.rate > 0 && (style.duration <= 0 || playTime_ < style.duration);
}

Particles::Particle Particles::NewParticle() const {
  const float heading = (style.direction + PickWithin(style.spread)) * kRadiansPerDegree;
  Particle particle{.position = {PickWithin(style.area.x), PickWithin(style.area.y)},
                    .velocity = Vec2{std::cos(heading), std::sin(heading)} * Pick(style.speed),
                    .angle = Pick(style.angle),
                    .spin = Pick(style.spin),
                    .sizeFactor = Pick(style.sizeFactor),
                    .lifetime = Pick(style.lifetime),
                    .age = 0,
                    .picture = PickIndex(pictures_.size()),
                    .color = style.colors.empty() ? kWhite : style.colors[PickIndex(style.colors.size())]};
  // These particles live in world space from birth, so the node's scale has to go into their size
  // here.
  if (style.leavesTrail) {
    const Affine toWorld = GetNode().LocalToWorld();
    particle.position = toWorld.Apply(particle.position);
    particle.velocity = toWorld.ApplyToVector(particle.velocity);
    particle.sizeFactor *= toWorld.xAxis.Length();
  }
  return particle;
}

void Particles::Move(Particle& particle, float seconds) const {
  particle.velocity.y -= style.gravity * seconds;
  // Dividing slows a particle without ever turning it round, however long the frame, as long as
  // the drag is not negative.
  particle.velocity = particle.velocity / (1 + style.drag * seconds);
  particle.position += particle.velocity * seconds;
  particle.angle += particle.spin * seconds;
  particle.age += seconds;
}

void Particles::Draw(const Painter& painter) {
  if (style.size <= 0 || pictures_.empty()) return;
  // The inverse cancels the node's own placement for particles that are already in world space.
  const Painter placed = style.leavesTrail ? painter.Transformed(GetNode().LocalToWorld().Inverse()) : painter;
  for (const Particle& particle : particles_) {
    // A head start can outlast a short lifetime before the next Step erases the particle. This
    // also keeps a lifetime of zero out of the division in DrawOne.
    if (particle.age < particle.lifetime) DrawOne(placed, particle);
  }
}

void Particles::DrawOne(const Painter& painter, const Particle& particle) const {
  const Picture& picture = pictures_[particle.picture];
  const float lived = particle.age / particle.lifetime;
  const float size = style.size * particle.sizeFactor * Lerp(1.0f, style.endSizeFactor, lived);
  const float scale = size / std::max(picture.Size().x, picture.Size().y);
  // With a fadeOut of 0.3, a particle at 0.85 of its life has 0.15 left and is half transparent.
  const float alpha = Ramp(lived, style.fadeIn) * Ramp(1 - lived, style.fadeOut);
  float angle = particle.angle;
  // Upward motion gives 0 and motion to the right gives -90, as the picture's top points up when
  // unturned.
  if (style.facesMotion) angle += std::atan2(-particle.velocity.x, particle.velocity.y) / kRadiansPerDegree;
  painter.Transformed(Affine::From(particle.position, angle, {scale, scale}))
      .Draw(picture, particle.color * kWhite.WithAlpha(alpha));
}

void Particles::ListPictures(std::vector<Picture>& pictures) const {
  pictures.insert(pictures.end(), pictures_.begin(), pictures_.end());
}
