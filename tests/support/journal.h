#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

// What the program did that could be noticed from outside, collected through the platform's back ends.
class Journal {
 public:
  struct Entry {
    double time = 0;
    std::string kind;  // debug, warning, error, sound, sound-end, analytics, http, url or plugin
    std::string text;
  };

  // Any thread may record.
  void Record(std::string_view kind, std::string_view text);
  void SetTime(double time);

  std::vector<std::string> Texts(std::string_view kind) const;
  std::vector<std::string> Errors() const { return Texts("error"); }
  // How many entries of that kind contain the fragment.
  int Count(std::string_view kind, std::string_view fragment = "") const;

  // Empties the journal.
  std::vector<Entry> Take();

 private:
  mutable std::mutex mutex_;
  double time_ = 0;
  std::vector<Entry> entries_;
};
