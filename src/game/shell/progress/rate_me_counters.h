#pragma once

#include <string_view>

// How the child has answered the rate-me question so far, and whether to ask again.
namespace RateMePlugin::RateMeModule {

inline constexpr std::string_view closed_var = "RateMeModule:closed";
inline constexpr std::string_view negative_var = "RateMeModule:negative";
inline constexpr std::string_view positive_var = "RateMeModule:positive";
inline constexpr int negative_limit = 2;
inline constexpr int closed_limit = 3;

enum class Answer { Closed, Negative, Positive };

void CountAnswer(Answer answer);
bool IsValidEvaluation();

}  // namespace RateMePlugin::RateMeModule
