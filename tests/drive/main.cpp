/*
 * Runs the game as a console session: options come from the command line, then each line of input
 * is answered with JSON until the input ends.
 */
#include <iostream>
#include <optional>

#include "drive/driver.h"
#include "platform/storage/text.h"

namespace {

constexpr int kLargestSide = 8192;

bool ReadSize(const std::string& text, Harness::Options& options) {
  const std::vector<std::string> sides = Strings::Split(text, 'x');
  if (sides.size() != 2) return false;
  // A side that cannot be read becomes 0, which the range check below refuses.
  options.width = Numbers::ParseInt(sides[0]).value_or(0);
  options.height = Numbers::ParseInt(sides[1]).value_or(0);
  return std::min(options.width, options.height) > 0 && std::max(options.width, options.height) <= kLargestSide;
}

bool ReadOption(std::string_view name, const std::string& value, Harness::Options& options) {
  if (name == "--size") return ReadSize(value, options);
  if (name == "--home") {
    options.home = value;
  } else if (name == "--resources") {
    options.resources = value;
  } else if (const auto seed = Numbers::ParseLong(value); seed && name == "--seed") {
    // A negative seed wraps round, so -1 becomes the largest 64-bit value.
    options.seed = static_cast<std::uint64_t>(*seed);
  } else {
    return false;
  }
  return true;
}

std::optional<Harness::Options> ReadOptions(int count, char** words) {
  Harness::Options options;
  for (int i = 1; i < count; i += 2) {
    // Words are taken in pairs, so a last name without a value fails.
    if (i + 1 == count || !ReadOption(words[i], words[i + 1], options)) return std::nullopt;
  }
  if (options.home.empty()) return std::nullopt;
  return options;
}

}  // namespace

int main(int count, char** words) {
  const auto options = ReadOptions(count, words);
  if (!options) {
    std::cerr << "usage: drive --home DIR [--seed N] [--size 1280x720] [--resources DIR]\n";
    return 2;
  }
  GameDriver driver(*options);
  // std::endl flushes each reply, so a program that waits for it before sending the next line is
  // not held up.
  for (std::string line; std::getline(std::cin, line);) std::cout << driver.Answer(line).Write() << std::endl;
}
