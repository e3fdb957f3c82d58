/*
 * Keeps one record of the line now speaking and makes each new line replace it. Say starts the
 * request, and only if it really plays does it cut the old line and take over the record.
 * FallSilent cuts without a successor.
 */
#include "game/shell/narrator.h"

#include "platform/core/per_launch.h"
#include "platform/storage/text.h"

namespace Narrator {
namespace {

struct Speaking {
  PlayingSound line;
  std::string name;  // Its first clip.
  int group = 0;
};

Speaking& Current() { return PerLaunch<Speaking>(); }

std::string FirstClipOf(const AudioHandler& request) {
  return request.audio_clips.empty() || !request.audio_clips.front() ? "" : request.audio_clips.front()->Name();
}

// Stops the line by its group and first clip, so the record must still describe the old line when
// this is called; it is cleared at the end.
void Cut(Speaking& speaking) {
  if (auto* group = Daxo::AudioController::GetGroup(speaking.group); group && speaking.line.IsPlaying()) {
    group->StopSound(speaking.name, kFadeSeconds);
  }
  speaking = {};
}

}  // namespace

PlayingSound Say(AudioHandler request, Action then) {
  Speaking& speaking = Current();
  std::string name = FirstClipOf(request);
  const bool joins = speaking.line.IsPlaying() && speaking.group == request.stream_group_id &&
                     Strings::EqualIgnoringCase(speaking.name, name);
  const PlayingSound line = request.AllowDuplicate(!joins).Start();
  // A line that cannot start, as while the screen is being left, leaves the one speaking as it is.
  if (line.IsPlaying() && !joins) {
    // The new line is already playing here. It differs from the old one in clip name or group,
    // otherwise it would have joined.
    Cut(speaking);
    speaking = {line, std::move(name), request.stream_group_id};
  }
  return then ? line.OnStop(std::move(then)) : line;
}

PlayingSound Say(const std::string& line, Daxo::StreamGroup group, Action then) {
  return Say(Daxo::AudioController::Play(line).Group(group), std::move(then));
}

void FallSilent(Action then) {
  Speaking& speaking = Current();
  if (!speaking.line.IsPlaying()) return then();
  // Attached before the cut, which clears the record and with it this handle.
  speaking.line.OnStop(std::move(then));
  Cut(speaking);
}

}  // namespace Narrator
