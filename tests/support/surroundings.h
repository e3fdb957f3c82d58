#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/json.h"
#include "support/journal.h"
#include "support/temporary_folder.h"

class OutputChannel;

// The part of the harness that plays the world around the game: its home folder, settings files and calendar, and the
// back ends that fill the journal. All that is set here holds across relaunches.
class Surroundings {
 public:
  // Each changes one key of its settings file, at once: SetDeployment("promo_server", server.Address()).
  void SetDeployment(std::string_view key, Json value);
  void SetDevice(std::string_view key, Json value);
  void SetRemoteSetting(std::string_view key, Json value);
  // The same for any other settings file, such as "ProjectSettings", before the game has read it.
  void SetSetting(std::string_view file, std::string_view key, Json value);
  // Takes the place of the shipped resource of that name, such as "rigs/car.json".
  void SetResource(std::string_view name, std::string_view bytes);
  // A steady tone as a sound resource, such as "Sounds/NonLanguage/Beep".
  void SetSound(std::string_view name, float seconds);

  // Moves the calendar only; no frame runs.
  void PassDays(double days);
  void SetAnalyticsFailing(bool failing) { analyticsFailing_ = failing; }

 protected:
  // An empty home is a fresh one on an English-speaking device at a fixed date. One that is given outlives the process,
  // so the date and the locale are then the machine's.
  Surroundings(std::string home, std::string resources);

  void Connect(Journal& journal);
  // Records a "sound-end" for each sound that has ended, been stopped or faded out since the last call.
  void RecordEndedSounds();
  // Lets a frame take real time while a web request or a decoder is at work, and moves the calendar by it.
  void PassFrame(double seconds);

 private:
  std::string Overrides() const { return scratch_.Path() + "/resources"; }

  TemporaryFolder scratch_;
  Journal* journal_ = nullptr;
  std::vector<std::shared_ptr<OutputChannel>> sounding_;
  std::string home_;
  std::string resources_;
  double nowMilliseconds_ = 0;
  bool analyticsFailing_ = false;
  bool connectedBefore_ = false;
};
