#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

// Any thread may log. A single argument is written as it stands; more are formatted.
namespace Log {

enum class Level { Debug, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

// The sink outlives a launch, so that shutting down can be logged too. Without one, warnings and errors go to stderr.
void SetSink(Sink sink);

void Debug(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

template <class First, class... Rest>
void Debug(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Debug(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Warning(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Error(fmt::format(format, first, rest...));
}

}  // namespace Log
