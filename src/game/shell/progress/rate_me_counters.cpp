/*
 * Counts the answers to the rate-me question and decides whether it may be asked again. The counts
 * are read from Prefs when first needed, then kept in memory for the launch and written back with
 * each answer, so a change made directly in Prefs meanwhile goes unseen.
 */
#include "game/shell/progress/rate_me_counters.h"

#include "framework/basement/events/next_frame_call.h"
#include "platform/core/per_launch.h"
#include "platform/storage/prefs.h"

namespace RateMePlugin::RateMeModule {
namespace {

struct Counters {
  int closed_val = Prefs::GetInt(closed_var);
  int negative_val = Prefs::GetInt(negative_var);
  int positive_val = Prefs::GetInt(positive_var);
};

}  // namespace

void CountAnswer(Answer answer) {
  Counters& counters = PerLaunch<Counters>();
  switch (answer) {
    case Answer::Closed:
      Prefs::SetInt(closed_var, ++counters.closed_val);
      break;
    case Answer::Negative:
      Prefs::SetInt(negative_var, ++counters.negative_val);
      break;
    case Answer::Positive:
      Prefs::SetInt(positive_var, ++counters.positive_val);
      break;
  }
  Daxo::NextFrameCall::SavePrefs();
}

bool IsValidEvaluation() {
  const Counters& counters = PerLaunch<Counters>();
  // One positive answer ends the asking, as do two negative or three closed ones.
  return counters.positive_val <= 0 && counters.negative_val < negative_limit && counters.closed_val < closed_limit;
}

}  // namespace RateMePlugin::RateMeModule
