/*
 * Covers the path of a text table from raw content to the string a player sees. Parse checks the
 * formats in isolation; the other tests go through resources, an HTTPS loopback server and the
 * cache folder, mostly reading the result back with LocalizationManager::GetString. The download
 * tests share one server per test and launch the app repeatedly, so the cache file left by one
 * launch decides what the next one requests. Server answers have to be in place before the launch
 * or language switch that asks for them.
 */
#include "framework/core/bare_app.h"
#include "framework/core/localization/loadable_lang_text.h"
#include "framework/core/localization/localization_manager.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/web/web_request.h"
#include "support/loopback_server.h"

namespace {

using namespace Daxo;
using Localization::LocalizationText;
using enum Languages::Language;
using Delivery = LoopbackServer::Delivery;

// The entries as "key=text;", or "rejected".
std::string Parse(std::string_view content, TextFormat format, const std::string& column = "Russian") {
  // The table is read only after TryParse has succeeded, so a rejected input is never confused
  // with an accepted empty table, which gives an empty string.
  std::shared_ptr<LocalizationText> table;
  if (!LocalizationText::TryParse(content, format, table, column)) return "rejected";
  std::string entries;
  for (const auto& [key, text] : table->data) entries += key + "=" + text + ";";
  return entries;
}

TEST(TextTableTest, ReadsEachFormAndRejectsWhatIsNotOne) {
  using enum TextFormat;
  // Rows may end in \r\n, \n or a lone \r, and quotes protect the comma in the greeting. The row
  // with an empty key is dropped, 007 turns into 7, and the last cell loses its outer spaces and
  // its backslash, leaving bc.
  const std::string csv =
      "Keys,English,Russian\r\nhi,\"Hi\",\"Ну, привет\"\n\r,skipped,line\rnumber,1,007\nslash,a, b\\c \n";
  const std::tuple<TextFormat, std::string, std::string> cases[] = {
      {JsonSingleRoot, R"({"x": 1, "data": [{"key": "a", "text": "Я"}, {"key": "b", "text": ""}]})", "a=Я;b=;"},
      {JsonSeveralRoot, "\xEF\xBB\xBF{}", ""},
      {JsonSingleRoot, R"({"data": [{"key": "a")", "rejected"},
      {JsonSingleRoot, "[]", "rejected"},
      {XmlSingleRoot,
       R"(<?xml version="1.0"?><LocalizationText><data><String key="a" text="&lt;Я&amp;"/></data></LocalizationText>)",
       "a=<Я&;"},
      {XmlSeveralRoot, "<LocalizationText><data/></LocalizationText>", ""},
      {XmlSingleRoot, "<html><data/></html>", "rejected"},
      {XmlSingleRoot, "<LocalizationText><data>", "rejected"},
      {Obsolete, csv, "hi=Ну, привет;number=7;slash=bc;"},
      {Obsolete, "Keys,Russian\n", "rejected"},
      {none, "{}", "rejected"},
  };
  // Valid JSON is still rejected under the format none, and a CSV with a header but no rows is
  // rejected too, unlike JSON or XML without entries.
  for (const auto& [format, content, expected] : cases) EXPECT_EQ(Parse(content, format), expected) << content;
  EXPECT_EQ(Parse(csv, Obsolete, "German"), "rejected");
}

using TextTableLoadTest = BareApp;

TEST_F(TextTableLoadTest, AMalformedShippedTableIsReportedByNameAndLine) {
  SetResource("LanguageText/Textenglish.json",
              "{\"data\": [\n  {\"key\": \"hi\", \"text\": \"Hi\"}\n  {\"key\": \"a\"}]}");
  Boot();
  EXPECT_THAT(
      journal.Errors(),
      testing::ElementsAre("LoadableLangText: could not read resources LanguageText/Textenglish\n "
                           "ParseError - line 3: syntax error while parsing array - unexpected '{'; expected ']'"));
  EXPECT_EQ(journal.Count("warning", "Text file for English not found !"), 1);
  EXPECT_EQ(LocalizationManager::GetString("hi", "none"), "none");
}

class TextDownloadTest : public BareApp {
 protected:
  void SetUp() override {
    SetDeployment("app_version", "1.2");
    SetProject("localized_text_path", Json::Object({{"prefix", server.Address() + "/"}}));
    server.Answer("/english.json", {Table("Hello")});
  }

  void BootAgain() {
    Relaunch();
    // Trust is set after Relaunch and before Boot because the table is fetched during Boot;
    // callers read the greeting straight afterwards without waiting.
    Web::TrustOnly(server.CertificateFile());
    Boot();
  }

  // The text goes into the JSON unescaped, so it must not contain quotes or backslashes.
  static std::string Table(const std::string& text) { return R"({"data": [{"key": "hi", "text": ")" + text + "\"}]}"; }
  // The 1.2 is the app_version from SetUp, and the two must change together.
  static std::string CacheFile(const std::string& name) { return Folders::Cache() + "/CachedText/" + name + "1.2.t"; }
  static std::string Greeting() { return LocalizationManager::GetString("hi", "none"); }

  LoopbackServer server{LoopbackServer::Scheme::Https};
};

TEST_F(TextDownloadTest, TableIsFetchedOnceAndAgainOnlyWhenItsCacheIsBroken) {
  BootAgain();
  EXPECT_EQ(Greeting(), "Hello");
  server.Answer("/english.json", {Table("Newer")});
  BootAgain();
  EXPECT_EQ(Greeting(), "Hello");
  EXPECT_EQ(server.Requests().size(), 1u);

  // Unparsable content makes the cache useless, so this launch downloads again and overwrites the
  // file with the body as received.
  Files::Write(CacheFile("english"), "{broken");
  BootAgain();
  EXPECT_EQ(Greeting(), "Newer");
  EXPECT_EQ(Files::Read(CacheFile("english")), Table("Newer"));
}

TEST_F(TextDownloadTest, FailedDownloadFallsBackToTheMainTableAndCachesNothing) {
  SetDevice("language", "Russian");
  // A good body with status 500, a body cut short, a page that is not JSON and an empty body must
  // all count as failures.
  const LoopbackServer::Reply failures[] = {
      {Table("Привет"), 500}, {Table("Привет"), 200, Delivery::CutOff}, {"<html>"}, {""}};
  for (const auto& failure : failures) {
    server.Answer("/russian.json", failure);
    // Emptied in each round so that the expected single warning belongs to this launch alone.
    journal.Take();
    BootAgain();
    EXPECT_EQ(Greeting(), "Hello");
    EXPECT_EQ(journal.Count("warning", "Text file for Russian not found !"), 1);
    EXPECT_FALSE(Files::Exists(CacheFile("russian")));
  }
  // Four launches fell back to English, but the first one cached it, hence one request.
  EXPECT_EQ(server.Requests("/english.json").size(), 1u);
}

TEST_F(TextDownloadTest, LateTableOfAnAbandonedLanguageIsDropped) {
  server.Answer("/russian.json", {Table("Привет"), 200, Delivery::Held});
  BootAgain();
  Languages::SetLanguage(Russian);
  Languages::SetLanguage(English);
  server.Release();
  // Waiting for the cache file proves that the late table has arrived; without it the next check
  // could pass too early. The table is cached although it is not shown, which lets the second
  // switch to Russian succeed at once.
  ASSERT_TRUE(WaitUntil([] { return Files::Exists(CacheFile("russian")); }));
  EXPECT_EQ(Greeting(), "Hello");
  Languages::SetLanguage(Russian);
  EXPECT_EQ(Greeting(), "Привет");
}

TEST_F(TextDownloadTest, CsvJobIsRefusedAndCallsNobodyBack) {
  // Being called at all fails the test, whatever the arguments.
  const auto never = [](std::shared_ptr<LocalizationText>, bool, Languages::Language) { ADD_FAILURE(); };
  const auto job = std::make_shared<Localization::LoadableLangText>(PathInfo("LanguageText/Text", ""),
                                                                    TextFormat::Obsolete, never, English);
  EXPECT_TRUE(job->LoadAsync().isDone());
  EXPECT_THAT(journal.Errors(), testing::ElementsAre("LoadableLangText: are not supported text format Obsolete"));
}

}  // namespace
