/*
 * Builds the game's world from a scratch folder of override files, a clock held in
 * nowMilliseconds_ and observers that write to a Journal. Connect points the platform's global
 * hooks at this object and the journal, so both must outlive the use of those hooks. Settings
 * changes end up as files in the override folder. PassFrame and PassDays move the clock, and
 * RecordEndedSounds goes through the sounds that Connect's observer collected.
 */
#include "support/surroundings.h"

#include <fmt/core.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <utility>

#include "platform/device/deployment.h"
#include "platform/device/device.h"
#include "platform/device/links.h"
#include "platform/device/plugins.h"
#include "platform/device/remote_settings.h"
#include "platform/device/wall_clock.h"
#include "platform/sdk/mobile_analytics.h"
#include "platform/sound/sound_output.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/resources.h"
#include "platform/storage/settings_file.h"
#include "platform/video/movie_player.h"
#include "platform/web/web_request.h"
#include "support/tone.h"

namespace {

constexpr LocalTime kFixedDate{2025, 6, 10, 12, 0, 0};

// Hands each sound that starts to the observer, and plays none.
class ObservedSound final : public SoundOutput {
 public:
  using Observer = std::function<void(std::shared_ptr<OutputChannel>)>;
  explicit ObservedSound(Observer observer) : observer_(std::move(observer)) {}

 private:
  void Play(std::shared_ptr<OutputChannel> channel) override { observer_(std::move(channel)); }

  Observer observer_;
};

// Records "Name key:value;key:value".
class JournalAnalytics final : public MobileAnalytics {
 public:
  // The flag is held by reference, so a change made through SetAnalyticsFailing reaches an
  // instance that is already installed.
  JournalAnalytics(Journal& journal, const bool& failing) : journal_(journal), failing_(failing) {}

  void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
    // Thrown before anything is recorded, so a failed event leaves no journal entry.
    if (failing_) throw std::runtime_error("the analytics SDK failed");
    std::string text = name;
    char separator = ' ';
    for (const Parameter& parameter : parameters) {
      // The exchange yields a space the first time and a semicolon from then on: message "Home"
      // and class "Menu" give "LogScreen message:Home;class:Menu". An event without parameters is
      // its bare name.
      text += std::exchange(separator, ';') + parameter.name + ":";
      text += std::visit([](const auto& value) { return fmt::format("{}", value); }, parameter.value);
    }
    journal_.Record("analytics", text);
  }

  void SetCurrentScreen(const std::string& screen, const std::string& screenClass) override {
    LogEvent("LogScreen", {{"message", screen}, {"class", screenClass}});
  }

 private:
  Journal& journal_;
  const bool& failing_;
};

}  // namespace

Surroundings::Surroundings(std::string home, std::string resources)
    : home_(std::move(home)), resources_(std::move(resources)) {}

void Surroundings::Connect(Journal& journal) {
  Folders::PlaceUnder(home_.empty() ? scratch_.Path() + "/home" : home_);
  if (!resources_.empty()) Resources::AddOverrideFolder(resources_);
  Resources::AddOverrideFolder(Overrides());
  // True on the first Connect only. A relaunch keeps the clock where it was, so days passed
  // earlier still count.
  if (!std::exchange(connectedBefore_, true)) {
    nowMilliseconds_ = static_cast<double>(home_.empty() ? WallClock::FromLocal(kFixedDate) : WallClock::Now());
    // Writes the language into the override file even when it is unchanged, which pins it there
    // for a fresh home.
    if (home_.empty()) SetSetting("Device", "language", LoadSettingsFile("Device")["language"].Text("English"));
  }
  // The clock is read through this at each call, so later changes to nowMilliseconds_ need no new
  // source.
  WallClock::SetSource([this] { return std::llround(nowMilliseconds_); });

  journal_ = &journal;
  SoundOutput::Install(std::make_unique<ObservedSound>([this](std::shared_ptr<OutputChannel> channel) {
    // So that an end comes before the starts that follow it.
    RecordEndedSounds();
    journal_->Record("sound", channel->name);
    // Kept after the start is recorded, because the channel's flags are the only sign here that
    // the sound has ended.
    sounding_.push_back(std::move(channel));
  }));
  MobileAnalytics::Install(std::make_unique<JournalAnalytics>(journal, analyticsFailing_));
  Web::SetObserver([&journal](const std::string& url) { journal.Record("http", url); });
  Links::SetOpener([&journal](const std::string& url) { journal.Record("url", url); });
  Plugins::SetObserver([&journal](const std::string& call) { journal.Record("plugin", call); });
}

void Surroundings::RecordEndedSounds() {
  // An ended channel is dropped as it is recorded, so its end appears once. Ends found in the same
  // call are recorded in the order in which the sounds started.
  std::erase_if(sounding_, [this](const std::shared_ptr<OutputChannel>& channel) {
    // A draining channel counts as ended already, without waiting for it to run out.
    const bool ended = channel->stopped || channel->draining;
    if (ended) journal_->Record("sound-end", channel->name);
    return ended;
  });
}

void Surroundings::PassFrame(double seconds) {
  if (Web::HasRequestsUnderWay()) Web::WaitForRequests(static_cast<float>(seconds));
  MoviePlayer::WaitForDecoders();
  // The sum is a double and is rounded only when the clock is read. Sixty frames of 1/60 second,
  // about 16.67 ms each, thus add up to 1000 ms, where whole milliseconds would drift.
  nowMilliseconds_ += seconds * WallClock::kSecond;
}

// Fractions work too: 0.5 moves the clock by twelve hours.
void Surroundings::PassDays(double days) { nowMilliseconds_ += days * WallClock::kDay; }

// The file must be written before the reload, or the reload would miss the new value. SetDevice
// and SetRemoteSetting keep the same order.
void Surroundings::SetDeployment(std::string_view key, Json value) {
  SetSetting("Deployment", key, std::move(value));
  Deployment::Reload();
}

void Surroundings::SetDevice(std::string_view key, Json value) {
  SetSetting("Device", key, std::move(value));
  Device::Reload();
}

void Surroundings::SetRemoteSetting(std::string_view key, Json value) {
  SetSetting("RemoteSettings", key, std::move(value));
  RemoteSettings::Update();
}

// Loads the whole file, changes one key and writes all of it as an override, so the other keys
// keep the values that were loaded.
void Surroundings::SetSetting(std::string_view file, std::string_view key, Json value) {
  SetResource(std::string(file) + ".json", LoadSettingsFile(file).Set(key, std::move(value)).Write());
}

void Surroundings::SetResource(std::string_view name, std::string_view bytes) {
  Files::Write(Overrides() + "/" + std::string(name), bytes);
}

// The name comes without its extension: "Sounds/NonLanguage/Beep" is written as
// "Sounds/NonLanguage/Beep.ogg".
void Surroundings::SetSound(std::string_view name, float seconds) {
  SetResource(std::string(name) + ".ogg", EncodeTone(seconds));
}
