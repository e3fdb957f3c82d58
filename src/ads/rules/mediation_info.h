#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/rules/ad_enums.h"
#include "ads/rules/record_fields.h"

namespace Daxo::ADS {

// An entry of the rules, as its adapter sees it.
class IMediationInfo {
 public:
  virtual ~IMediationInfo() = default;

  virtual std::string network() const = 0;
  virtual std::string label() const = 0;
  virtual std::string arguments() const = 0;
  virtual std::string identifier() const = 0;
  virtual int lvl() const = 0;
  // A mode that the rules name wins.
  virtual void SetLoadingModeDefault(Mediation::LoadingNetMode mode) = 0;
  virtual bool IsDemo() const = 0;

  // T has a `void Read(const Json&)` made of ReadField calls. Throws for a malformed text; an empty one sets no field.
  template <class T>
  T ParseArgs() const {
    T record{};
    if (const std::string text = arguments(); !text.empty()) record.Read(RequireObject(Json::Parse(text)));
    return record;
  }
};

namespace Mediation {

// One network with its settings and its level in the waterfall.
class MediationInfo final : public IMediationInfo {
 public:
  static constexpr char demo_id[] = "DEMO";

  MediationInfo() = default;
  explicit MediationInfo(std::string net, std::string label = "", std::string settings = "", int lvl = 0);
  // The house-ads entry that ends a waterfall.
  static MediationInfo CreateDaxoTargetLow();

  void Read(const Json& record);

  std::string network() const override { return net; }
  std::string label() const override { return label_; }
  std::string arguments() const override { return settings.value_or(""); }
  std::string identifier() const override { return label_.empty() ? net : net + "_" + label_; }
  int lvl() const override { return lvl_; }
  void SetLoadingModeDefault(LoadingNetMode mode) override;
  bool IsDemo() const override { return settings == demo_id; }

  // By the remote blacklist, or for this version of the operating system.
  bool IsBlocked() const;
  std::string ToString() const;
  bool operator==(const MediationInfo& other) const { return net == other.net && label_ == other.label_; }

  std::string net;
  // Empty settings are fine; absent ones fail the network.
  std::optional<std::string> settings;
  LoadingNetMode load_mode = LoadingNetMode::Unknown;
  // Such as "<21, 24, >28".
  std::string blacklist_os;

 private:
  std::string label_;
  int lvl_ = 0;
};

// The rules may hold null entries.
using Entries = std::vector<std::shared_ptr<MediationInfo>>;

}  // namespace Mediation
}  // namespace Daxo::ADS
