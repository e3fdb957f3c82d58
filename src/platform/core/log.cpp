/*
 * Passes each message under one lock to the installed sink, or without one to stderr, where debug
 * text is dropped.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <mutex>

namespace Log {
namespace {

struct Output {
  std::mutex mutex;
  Sink sink;
};

Output& GetOutput() {
  static Output output;
  return output;
}

// The sink runs while the lock is held, so messages reach it one at a time. A sink must therefore
// not log or call SetSink itself.
void Write(Level level, std::string_view text) {
  Output& output = GetOutput();
  const std::lock_guard lock(output.mutex);
  if (output.sink) {
    output.sink(level, text);
  } else if (level != Level::Debug) {
    std::fputs(fmt::format("{}: {}\n", level == Level::Error ? "error" : "warning", text).c_str(), stderr);
  }
}

}  // namespace

void SetSink(Sink sink) {
  Output& output = GetOutput();
  const std::lock_guard lock(output.mutex);
  output.sink = std::move(sink);
}

void Debug(std::string_view text) { Write(Level::Debug, text); }
void Warning(std::string_view text) { Write(Level::Warning, text); }
void Error(std::string_view text) { Write(Level::Error, text); }

}  // namespace Log
