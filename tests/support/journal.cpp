/*
 * Keeps entries stamped with the time last set, all behind one mutex, so that other threads can
 * record while a test reads. Readers get copies, which later records do not touch.
 */
#include "support/journal.h"

#include <algorithm>
#include <utility>

void Journal::Record(std::string_view kind, std::string_view text) {
  const std::lock_guard lock(mutex_);
  entries_.push_back({time_, std::string(kind), std::string(text)});
}

void Journal::SetTime(double time) {
  const std::lock_guard lock(mutex_);
  time_ = time;
}

std::vector<std::string> Journal::Texts(std::string_view kind) const {
  const std::lock_guard lock(mutex_);
  std::vector<std::string> texts;
  for (const Entry& entry : entries_) {
    if (entry.kind == kind) texts.push_back(entry.text);
  }
  return texts;
}

int Journal::Count(std::string_view kind, std::string_view fragment) const {
  const std::lock_guard lock(mutex_);
  // The default empty fragment is found in every text, so it counts the whole kind.
  return static_cast<int>(std::ranges::count_if(entries_, [&](const Entry& entry) {
    return entry.kind == kind && entry.text.find(fragment) != std::string::npos;
  }));
}

std::vector<Journal::Entry> Journal::Take() {
  const std::lock_guard lock(mutex_);
  // Taken and emptied under one lock, so no entry falls between two calls.
  return std::exchange(entries_, {});
}
