/*
 * Keeps the preferences as one JSON object in memory, which the per-launch store loads from
 * prefs.json when it is built. Setters and removals change only that object and mark it edited;
 * the file is written by Save, which the store's destructor also calls. Getters give the fallback
 * for a missing value or one of another type.
 */
#include "platform/storage/prefs.h"

#include "platform/core/log.h"
#include "platform/core/per_launch.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace {

class Store {
 public:
  Store() {
    if (!Files::Exists(path_)) return;
    try {
      // FileError and ParseError are both runtime errors, so a failed read, bad JSON and a wrong
      // top level all reach the catch, and values_ stays an empty object.
      const Json stored = Json::Parse(Files::Read(path_));
      if (!stored.IsObject()) throw std::runtime_error("not an object");
      values_ = stored;
    } catch (const std::runtime_error& error) {
      SetAside(error.what());
    }
  }

  ~Store() { Save(); }

  const Json& Values() const { return values_; }
  Json& Edit() {
    edited_ = true;
    return values_;
  }

  void Save() {
    if (!edited_) return;
    try {
      // Many saves follow writes that changed nothing, and waiting for the disk is dear.
      std::string text = values_.Write(true) + "\n";
      // savedText_ is empty after loading, so the first save after an edit writes in any case. If
      // the write throws, edited_ stays set and the next save tries again.
      if (text != savedText_) Files::Write(path_, text);
      savedText_ = std::move(text);
      edited_ = false;
    } catch (const FileError& error) {
      Log::Error("Preferences are not saved: {}", error.what());
    }
  }

 private:
  void SetAside(const char* reason) const {
    // A failure here is only logged, so that the store still gets built.
    try {
      const std::string aside = Files::SetAside(path_);
      Log::Error("Preferences are unreadable ({}) and were set aside as {}", reason, aside);
    } catch (const FileError& error) {
      Log::Error("Preferences are unreadable ({}): {}", reason, error.what());
    }
  }

  std::string path_ = Folders::Data() + "/prefs.json";
  Json values_ = Json::Object();
  std::string savedText_;
  bool edited_ = false;
};

}  // namespace

namespace Prefs {

int GetInt(std::string_view key, int fallback) {
  const Json value = Get(key);
  // Stricter than Json::Int, which would drop a fraction: a stored 2.5 gives the fallback, not 2.
  return value.IsInteger() ? value.Int(fallback) : fallback;
}

float GetFloat(std::string_view key, float fallback) { return Get(key).Float(fallback); }
std::string GetText(std::string_view key, std::string_view fallback) { return Get(key).Text(fallback); }
Json Get(std::string_view key) { return PerLaunch<Store>().Values()[key]; }
bool Has(std::string_view key) { return Get(key).HasValue(); }

void SetInt(std::string_view key, int value) { PerLaunch<Store>().Edit().Set(key, value); }
void SetFloat(std::string_view key, float value) { PerLaunch<Store>().Edit().Set(key, value); }
void SetText(std::string_view key, std::string_view value) { PerLaunch<Store>().Edit().Set(key, value); }
void Remove(std::string_view key) { PerLaunch<Store>().Edit().Set(key, Json()); }
void RemoveAll() { PerLaunch<Store>().Edit() = Json::Object(); }

void Save() { PerLaunch<Store>().Save(); }

}  // namespace Prefs
