/*
 * Records each event that AnalyticsManager sends as "name|fields" and checks which events go out,
 * under what names, and how text is read into fields.
 */
#include "framework/basement/analytics/analytics_manager.h"
#include "support/harness.h"

namespace Daxo {
namespace {

using testing::ElementsAre;

struct AnalyticsHub : testing::Test {
  AnalyticsHub() {
    AnalyticsManager::OnLogEvent() += [this](const std::string& name, const AnalyticsFields& fields) {
      sent.push_back(name + "|" + AnalyticsManager::ConvertFieldsToString(fields));
    };
  }

  // Declared before game and so destroyed after it: the handler subscribed in the constructor
  // writes here for as long as the harness lives.
  std::vector<std::string> sent;
  Harness game;
};

TEST_F(AnalyticsHub, ReportsTheLaunchAndEachNewScene) {
  Stage::RegisterScene("MainMenu", [](Node&) {});
  for (const int mode : {0, 2}) {
    AnalyticsManager::SetGameMode(mode);
    Stage::Load("MainMenu");
    game.Step(2);
  }
  EXPECT_THAT(sent, ElementsAre("StartApplication|", "LogScreen|message:MainMenu", "LogScreen|message:MainMenu_2"));
}

TEST_F(AnalyticsHub, SendsNamesOfUpToFortyCharactersOnPhonesOnly) {
  std::string longest;
  // This letter takes two bytes in UTF-8, so a name of 80 bytes that is accepted shows that the
  // limit counts characters.
  for (int i = 0; i < 40; ++i) longest += "я";
  for (const std::string& name : {longest, longest + "a", std::string()}) AnalyticsManager::Log(name, "level", 3);
  game.SetDevice("platform", "Linux");
  AnalyticsManager::LogEvent(AnalyticsEvents::CloseApplication);
  EXPECT_THAT(sent, ElementsAre(longest + "|level:3"));
  EXPECT_EQ(game.journal.Count("error", "must be 1 .. 40 characters!"), 2);
}

TEST_F(AnalyticsHub, ReadsFieldsFromAnyText) {
  // Empty pieces are skipped, so ";:::;:a::b;" leaves a and b, and anything after the value is
  // dropped, like the 2 in "a:0.1:2". Text without a pair becomes a message holding its first
  // piece.
  const std::pair<const char*, const char*> cases[] = {
      {"level:3;result:won", "level:3;result:won"},
      {"hello", "message:hello"},
      {"a:0.1:2", "a:0.1"},
      {";:::;:a::b;", "a:b"},
      {"one;two", "message:one"},
  };
  for (const auto& [text, fields] : cases) {
    EXPECT_EQ(AnalyticsManager::ConvertFieldsToString(AnalyticsManager::ConvertStringToFieldss(text)), fields);
  }
  const Json level = AnalyticsManager::ConvertStringToFieldss("level:3")[0].second;
  EXPECT_TRUE(level.IsNumber() && !level.IsInteger());
}

}  // namespace
}  // namespace Daxo
