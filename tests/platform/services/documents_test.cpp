/*
 * Checks the readers and writers of JSON and XML along with the helpers for numbers and text.
 * Everything works on strings in memory, so no harness is needed. The tests set accepted input
 * beside input just past a limit, and look at both the refusal and what is left of the caller's
 * data.
 */
#include <gmock/gmock.h>

#include <limits>

#include "platform/storage/json.h"
#include "platform/storage/text.h"
#include "platform/storage/xml.h"

using testing::ElementsAre;
using testing::StartsWith;

TEST(Json, TellsAbsentFromNullFromTheWrongType) {
  const Json json = Json::Parse(R"({"null": null, "text": "7", "big": 3e9, "list": [1, "x"], "empty": []})");
  // Looking into something absent gives another absent value, so a chain of lookups needs no
  // checks on the way.
  EXPECT_TRUE(json["nothing"]["deeper"][3].IsAbsent());
  EXPECT_TRUE(json["null"].IsNull());
  EXPECT_TRUE(json["empty"].IsArray());
  EXPECT_EQ(json["big"].Long(), 3'000'000'000);

  int field = 5;
  // Absent and null count as success and leave the field alone. A text, or 3e9, which is beyond
  // the int limit of 2147483647, is a failure and leaves it alone too.
  EXPECT_TRUE(json["nothing"].ReadInto(field));
  EXPECT_TRUE(json["null"].ReadInto(field));
  EXPECT_FALSE(json["text"].ReadInto(field));
  EXPECT_FALSE(json["big"].ReadInto(field));
  EXPECT_EQ(field, 5);

  std::vector<int> list = {9};
  // The first element would fit and the second does not; the list is replaced as a whole or not at
  // all.
  EXPECT_FALSE(json["list"].ReadInto(list));
  EXPECT_THAT(list, ElementsAre(9));
}

TEST(Json, WritesWhatItReadsBackAndCopiesStayApart) {
  Json first = Json::Object({{"name", "Зорбу \"1\""}, {"share", 0.3f}, {"ids", Json::ArrayOf(std::vector{1, 2})}});
  Json second = first;
  second.Set("name", Json()).Set("lowest", std::numeric_limits<float>::lowest()).Set("bytes", "\xFF");
  // The float is written as 0.3, not as the longer decimal it would show once widened to a double.
  // The changes made to the copy do not appear.
  EXPECT_EQ(first.Write(), R"({"name":"Зорбу \"1\"","share":0.3,"ids":[1,2]})");

  const Json back = Json::Parse(second.Write());
  // A member set to null is gone after writing and reading back.
  EXPECT_FALSE(back.Has("name"));
  EXPECT_EQ(back["lowest"].Float(), std::numeric_limits<float>::lowest());
  EXPECT_EQ(back["bytes"].Text(), "\uFFFD");
}

TEST(Json, RejectsMalformedTextByLine) {
  // The line is where reading fails: text that breaks off is reported at its end, and a second
  // document where it begins. The last case is well formed, so only its depth can be refused.
  const std::pair<std::string, const char*> cases[] = {
      {"", "line 1: "},
      {"{\n  \"a\": 1,\n  oops\n}", "line 3: "},
      {"{\"a\": [1,\n2", "line 2: "},
      {"{}\n{}", "line 2: "},
      {"[1e999]", "line 1: "},
      {std::string(1'000'000, '[') + std::string(1'000'000, ']'), "line 1: nested too deeply"},
  };
  for (const auto& [text, expected] : cases) {
    std::string error;
    EXPECT_FALSE(Json::TryParse(text, &error));
    EXPECT_THAT(error, StartsWith(expected));
  }
  // A leading UTF-8 byte order mark is skipped.
  EXPECT_EQ(Json::Parse("\xEF\xBB\xBF[4]")[0].Int(), 4);
}

TEST(Xml, ReadsElementsAndRejectsBrokenDocuments) {
  const auto root = XmlElement::Parse(R"(<?xml version="1.0"?><a><b><c k="1 &amp; 2"/>text<c/></b></a>)");
  // The text between the two "c" elements is not counted as a child.
  ASSERT_EQ(root.Child("b")->children.size(), 2u);
  EXPECT_EQ(root.Child("b")->children[0].Attribute("k"), "1 & 2");
  EXPECT_EQ(root.Child("b")->children[1].Attribute("k"), std::nullopt);

  std::string opening, closing;
  // Opening and closing tags match, so this document too can be refused only for its depth.
  for (int i = 0; i < 100'000; ++i) opening += "<a>", closing += "</a>";
  for (const std::string& text :
       {std::string(), std::string("<a><b></a>"), std::string("<a k=\"1"), opening + closing}) {
    EXPECT_THROW(XmlElement::Parse(text), ParseError);
  }
}

TEST(Numbers, ParseWholeFiniteTextsOnly) {
  EXPECT_EQ(Numbers::ParseFloat(" +0.5 "), 0.5f);
  EXPECT_EQ(Numbers::ParseInt("-007"), -7);
  for (const char* text : {"", "0,5", "1x", "+-1", "nan", "inf", "1e99"})
    EXPECT_FALSE(Numbers::ParseFloat(text)) << text;
  // One more than the largest 32-bit int.
  EXPECT_FALSE(Numbers::ParseInt("2147483648"));
  EXPECT_EQ(Numbers::ToText(0.1f), "0.1");
}

TEST(Strings, WorkOnCharactersNotBytes) {
  // The four characters kept take 1, 2, 3 and 4 bytes, ten in all.
  EXPECT_EQ(Strings::Cut("aЖ€😀z", 4), "aЖ€😀");
  EXPECT_EQ(Strings::ToLower("Ёж-ZЯ😀"), "ёж-zя😀");
  EXPECT_TRUE(Strings::EqualIgnoringCase("Гудок A", "гУДОК a"));
  EXPECT_FALSE(Strings::EqualIgnoringCase("horn", "horn2"));
  // Each byte of a broken sequence becomes its own replacement character, also when the text ends
  // in the middle of one.
  EXPECT_EQ(Strings::Decode("\xC0\xAFx\xE2\x82"), U"\uFFFD\uFFFDx\uFFFD\uFFFD");
}
