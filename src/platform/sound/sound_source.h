#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/sound/sound_clip.h"

class OutputChannel;

// A bus that sources can be routed through.
struct MixBus {
  std::string name;
  float volume = 1;
};
using MixBusRef = std::shared_ptr<MixBus>;

// Plays one clip at a time. Its position moves with the frame's real time, whether or not anything is heard.
class SoundSource final : public Component {
 public:
  bool playWhenEnabled = false;

  ~SoundSource() override { Stop(); }

  const ClipRef& Clip() const { return clip_; }
  void SetClip(ClipRef clip);  // Stops first.

  // From the position that was set while stopped, else from the start. Hiding the node stops it.
  void Play();
  void Stop();
  void SetPaused(bool paused);
  // Playing means neither stopped nor paused by SetPaused; the listener's pause does not count.
  bool IsPlaying() const { return channel_ && !paused_; }
  bool IsStopped() const { return !channel_; }

  // Seconds into the clip; back at 0 once it has ended.
  float Position() const { return static_cast<float>(position_); }
  void SetPosition(float seconds);

  float Volume() const { return volume_; }
  void SetVolume(float volume) { Change(volume_, volume); }
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch) { Change(pitch_, pitch); }  // Also the speed; its sign does not matter.
  bool Loops() const { return loop_; }
  void SetLoop(bool loop) { Change(loop_, loop); }
  bool IsMuted() const { return muted_; }
  void SetMuted(bool muted) { Change(muted_, muted); }
  bool IgnoresListenerPause() const { return ignoreListenerPause_; }
  void SetIgnoreListenerPause(bool ignore) { Change(ignoreListenerPause_, ignore); }
  const MixBusRef& Bus() const { return bus_; }
  void SetBus(MixBusRef bus) { Change(bus_, std::move(bus)); }

  // With the mute, the bus and the listener applied.
  float HeardVolume() const;

 private:
  void OnAttached() override;
  void OnEnabled() override;
  void OnDisabled() override { Stop(); }

  template <class T>
  void Change(T& setting, T value) {
    setting = std::move(value);
    UpdateChannel();
  }
  bool IsHeld() const;
  void OpenChannel();
  void UpdateChannel();
  void Advance();

  ClipRef clip_;
  MixBusRef bus_;
  std::shared_ptr<OutputChannel> channel_;
  double position_ = 0;
  float volume_ = 1;
  float pitch_ = 1;
  bool paused_ = false;
  bool loop_ = false;
  bool muted_ = false;
  bool ignoreListenerPause_ = false;
};
