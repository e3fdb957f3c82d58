/*
 * Collects the settings of a play request and turns them into a running sound. Until Start
 * succeeds the setters fill fields; while the sound plays they go to its handle or are refused,
 * and once it ends they fill fields again. Start passes the gates of the controller, then joins a
 * running duplicate or hands the whole request to a stream.
 */
#include "audio/audio_handler.h"

#include <cmath>
#include <utility>

#include "audio/audio_controller_base.h"
#include "audio/streams/audio_stream.h"
#include "framework/basement/events/next_frame_call.h"
#include "platform/core/log.h"
#include "platform/scene/clock.h"

namespace Daxo::Audio {

AudioHandler& AudioHandler::Volume(float value) {
  if (isSoundStarted()) {
    playingSound.Volume(value);
  } else {
    // Any negative value stands for full volume, so -1 is stored as 1.
    volume = value < 0 ? 1 : value;
  }
  return *this;
}

AudioHandler& AudioHandler::Loop(bool value) {
  if (isSoundStarted()) {
    playingSound.Loop(value);
  } else {
    loop = value;
    // Overwrites any earlier pass count: endless as -1, or 0 for no repeat.
    repeats = value ? -1 : 0;
  }
  return *this;
}

AudioHandler& AudioHandler::Pitch(float value) {
  if (isSoundStarted()) {
    playingSound.Pitch(value);
  } else {
    pitch = value;
  }
  return *this;
}

AudioHandler& AudioHandler::OnComplete(Action action) {
  if (isSoundStarted()) {
    playingSound.OnComplete(std::move(action));
  } else {
    complete_action += std::move(action);
  }
  return *this;
}

AudioHandler& AudioHandler::MixerGroup(MixBusRef value) {
  if (isSoundStarted()) {
    playingSound.MixerGroup(std::move(value));
  } else {
    mixer_group = std::move(value);
  }
  return *this;
}

bool AudioHandler::MayChange(const char* setting) const {
  if (isSoundStarted()) Log::Warning("Audio: Can't be changed {} after start", setting);
  return !isSoundStarted();
}

AudioHandler& AudioHandler::Group(int index) {
  if (MayChange("Group")) stream_group_id = index;
  return *this;
}

AudioHandler& AudioHandler::IgnorePause(bool value) {
  if (MayChange("Ignore Pause")) ignore_pause = value;
  return *this;
}

AudioHandler& AudioHandler::Intervals(std::vector<float> pauses) {
  if (MayChange("Intervals")) intervals = std::move(pauses);
  return *this;
}

AudioHandler& AudioHandler::AddIntervals(const std::vector<float>& pauses) {
  if (!MayChange("Intervals")) return *this;
  // An empty list takes the size of the added one; otherwise surplus pauses are dropped. {0, 1}
  // plus {0.5, 0.5, 2} gives {0.5, 1.5}.
  if (intervals.empty()) intervals.resize(pauses.size());
  for (size_t i = 0; i < std::min(intervals.size(), pauses.size()); ++i) intervals[i] += pauses[i];
  return *this;
}

AudioHandler& AudioHandler::AllowDuplicate(bool value) {
  if (MayChange("AllowDuplicate")) duplicates_allowed = value;
  return *this;
}

// Estimates one pass, whatever repeats says. A clip of 3 seconds at pitch 2 or -2 adds 1.5 seconds
// and one frame; a null clip adds only its pause.
float AudioHandler::CalculateFullLength() const {
  float total = AudioStream::kIdleTimeLeft;
  for (size_t i = 0; i < audio_clips.size(); ++i) {
    if (i < intervals.size()) total += intervals[i];
    if (audio_clips[i]) total += audio_clips[i]->Length() / std::abs(pitch) + Clock::Delta();
  }
  return total;
}

PlayingSound AudioHandler::Start(SoundSource* source) {
  // With no clips the complete action moves to the empty handle. The two gates below leave it in
  // the request, so a later Start still has it.
  if (audio_clips.empty()) return PlayingSound::Empty.OnComplete(TakeCompleteAction());
  if (!AudioControllerBase::IsValidPlay()) return PlayingSound::Empty;
  AudioStreamContainer* group = AudioControllerBase::GetGroup(stream_group_id);
  if (!group || !AudioControllerBase::MayStartIn(*group)) return PlayingSound::Empty;

  // This must come before the solo stop, which would end the very sound to be joined. GetPlaying
  // also matches a clip that is waiting elsewhere in a running sequence.
  if (!duplicates_allowed && audio_clips.front()) {
    const PlayingSound running = group->GetPlaying(audio_clips.front()->Name());
    if (running.IsPlaying()) return playingSound = Join(running);
  }
  if (group->Solo()) group->StopSounds();
  const auto stream = source ? AudioStream::Create(*source, *group) : group->GetEmpty();
  // One clip looped endlessly has repeats of -1 and no intervals, so it is not a sequence. A
  // single interval, even of 0, makes it one.
  const bool sequence = audio_clips.size() > 1 || repeats > 1 || !intervals.empty();
  playingSound = stream->Play(*this, !sequence);
  // Cleared only after Play has been given the request, so that a second Start does not carry the
  // same actions again.
  complete_action = {};
  return playingSound;
}

Action AudioHandler::TakeCompleteAction() {
  return complete_action ? Action(std::exchange(complete_action, {})) : Action();
}

PlayingSound AudioHandler::Join(const PlayingSound& running) {
  running.OnComplete(TakeCompleteAction()).Volume(volume).Pitch(pitch).MixerGroup(mixer_group);
  return running.IsSequence() ? running.Loops(repeats) : running.Loop(loop);
}

}  // namespace Daxo::Audio
