#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

// The seam for a mobile analytics SDK. Its calls may throw.
class MobileAnalytics {
 public:
  struct Parameter {
    std::string name;
    std::variant<int64_t, double, std::string> value;
  };

  // The SDK of this launch. Unless one is installed, it drops everything.
  static MobileAnalytics& Get();
  static void Install(std::unique_ptr<MobileAnalytics> sdk);

  virtual ~MobileAnalytics() = default;
  virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters = {}) = 0;
  virtual void SetCurrentScreen(const std::string& screen, const std::string& screenClass) = 0;
};
