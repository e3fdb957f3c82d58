/*
 * Checks how ad rules are read, completed and applied. Fetched parses two JSON texts and fills the
 * gaps of one from the other, and Texts turns the resulting providers into strings that can be
 * compared by position. The remaining tests cover the blocking of single entries, the records that
 * adapters parse, the listeners for options, and the rules chosen for a platform or for the
 * editor. Device facts, resources and remote settings come from the Harness base, so a test must
 * set them before it asks for the value that depends on them.
 */
#include <gmock/gmock.h>

#include "ads/rules/ads_settings.h"
#include "ads/rules/editor_rules.h"
#include "support/harness.h"

namespace {

using namespace Daxo::ADS;
using Core::AdsSettingsData;
using Mediation::MediationInfo;
using testing::ElementsAre;
using testing::IsEmpty;

class AdRules : public testing::Test, public Harness {
 protected:
  // Builds the rules as they stand after a download: text is the fetched part and baseText the
  // shipped one. A failed parse of either is reported at the EXPECT, and the base is parsed first.
  static AdsSettingsData Fetched(std::string_view text, std::string_view baseText) {
    AdsSettingsData base;
    AdsSettingsData rules;
    // Emptied before parsing, so that a value the text leaves out can be told from one it sets. An
    // absent interstitial_delay ends as 12 from the base, while an explicit rewarded_video_delay
    // of 0 stays 0.
    rules.SetEmptyForOverwrite();
    EXPECT_TRUE(base.Overwrite(baseText) && rules.Overwrite(text));
    // With false the base only completes the rules: applovin_app_id stays "new" although the base
    // says "old".
    rules.Overwrite(base, false);
    return rules;
  }

  // Null entries are printed too, so a position in the result equals the index that the ad lists
  // use. The providers must be present, as they are dereferenced unchecked.
  static std::vector<std::string> Texts(const AdsSettingsData& rules) {
    std::vector<std::string> texts;
    for (const auto& entry : *rules.providers) texts.push_back(entry ? entry->ToString() : "null");
    return texts;
  }
};

TEST_F(AdRules, FetchedRulesAreCompletedFromTheShippedOnes) {
  const AdsSettingsData rules = Fetched(
      R"({"providers": [{"net": "A"}, null, {"net": "A", "label": "x"}, {"net": "DaxoTarget", "settings": "own"}],
          "Banner": [0], "Interstitial": [3, 0], "applovin_app_id": "new", "rewarded_video_delay": 0, "debugMode": true})",
      R"({"providers": [null, {"net": "A", "settings": "shipped"}], "Interstitial": [1], "Rewarded": [1],
          "applovin_app_id": "old", "ironsource_app_id": "iron", "interstitial_delay": 12, "rewarded_video_delay": 9,
          "for_families": 1, "loadingMode": 4, "ratingFilter": 2, "target_ad_root": "root"})");

  // Shipped settings are matched by entry, not by position: the first A takes them from index 1 of
  // the base, while A_x finds no partner. The Endless entry is appended at index 4, which leaves
  // the fetched indices valid.
  EXPECT_THAT(Texts(rules), ElementsAre("A with shipped", "null", "A_x with no settings", "DaxoTarget with own",
                                        "DaxoTarget_Endless with no settings"));
  EXPECT_THAT(rules.Banner, IsEmpty());
  // Index 3 is DaxoTarget and 0 is A; the 4 points to the appended Endless entry.
  EXPECT_THAT(rules.Interstitial, ElementsAre(3, 0, 4));
  // Lists are not borrowed from the base, because their indices belong to its own providers: 1
  // means A there, but the null entry here.
  EXPECT_THAT(rules.Rewarded, IsEmpty());
  // The sum checks three strings at once: "new" is kept, "iron" is filled in, and the shipped
  // target_ad_root is left out.
  EXPECT_EQ(rules.applovin_app_id + rules.ironsource_app_id + rules.target_ad_root, "newiron");
  EXPECT_EQ(rules.interstitial_delay, 12);
  EXPECT_EQ(rules.rewarded_video_delay, 0);
  EXPECT_EQ(rules.for_families, 1);
  EXPECT_EQ(rules.loadingMode, Core::LoadingManagerMode::HighestPerformance);
  EXPECT_EQ(rules.ratingFilter, ContentRating::None);
  EXPECT_FALSE(rules.debugMode);
}

TEST_F(AdRules, TheEndlessHouseAdsAreAddedOnlyWhereTheyAreMissing) {
  // The first text has no DaxoTarget at all, and the second already has its Endless entry. Either
  // way the single provider must stay the only one.
  for (const char* text :
       {R"({"providers": [{"net": "A"}]})", R"({"providers": [{"net": "DaxoTarget", "label": "Endless"}]})"}) {
    EXPECT_EQ(Fetched(text, text).providers->size(), 1u) << text;
  }
}

TEST_F(AdRules, EntriesAreBlockedByNameOrSystemVersion) {
  SetDevice("api_level", 24);
  // Names are trimmed and the empty part between the commas blocks nothing. The star covers every
  // label of Kidoz, whereas AdMob_b must match in full, so AdMob_bb passes.
  SetRemoteSetting("blacklist_ads", " Kidoz* ,,AdMob_b");
  EXPECT_TRUE(MediationInfo("Kidoz", "main").IsBlocked());
  EXPECT_TRUE(MediationInfo("AdMob", "b").IsBlocked());
  EXPECT_FALSE(MediationInfo("AdMob", "bb").IsBlocked());

  // Conditions split by commas are alternatives, compared as numbers with level 24. "<21, >23"
  // blocks since 24 is above 23, "24.0" equals 24, and "124" does not match merely by containing
  // it. Unreadable parts are skipped without spoiling the rest, as "abc, 24" shows.
  const std::pair<const char*, bool> cases[] = {
      {"<21, >28", false}, {"<21, >23", true}, {"<24,>24", false}, {"<24.5", true},     {"24", true},
      {"24.0", true},      {"=24", true},      {"124", false},     {"abc,<,, ", false}, {"abc, 24", true}};
  for (const auto& [versions, blocked] : cases) {
    MediationInfo entry("A");
    entry.blacklist_os = versions;
    EXPECT_EQ(entry.IsBlocked(), blocked) << versions;
  }
}

TEST_F(AdRules, AnAdapterReadsItsOwnRecordAndCannotOverruleTheLoadMode) {
  struct Params {
    void Read(const Json& record) { ReadField(record, "id", id); }
    int id = 7;
  };
  EXPECT_EQ(MediationInfo("A", "", R"({"id": 3})").ParseArgs<Params>().id, 3);
  // A field missing from the record keeps the default of its struct.
  EXPECT_EQ(MediationInfo("A", "", "{}").ParseArgs<Params>().id, 7);
  // Text cut short, an array in place of an object and a string in place of a number all throw
  // instead of falling back to the default 7.
  for (const char* text : {"{", "[]", R"({"id": "3"})"})
    EXPECT_ANY_THROW(MediationInfo("A", "", text).ParseArgs<Params>()) << text;

  MediationInfo entry("A");
  entry.SetLoadingModeDefault(Mediation::LoadingNetMode::Default);
  // The first default wins, even when it is the mode called Default, so this call changes nothing.
  entry.SetLoadingModeDefault(Mediation::LoadingNetMode::SingleCache);
  EXPECT_EQ(entry.load_mode, Mediation::LoadingNetMode::Default);
}

TEST_F(AdRules, AListenerThatThrowsDoesNotSilenceTheNext) {
  struct Listener final : AdsSettings::IOptionsListener {
    void OnConsentChanged(bool consent) override {
      // Recorded before the throw, so the test can tell that the listener was reached.
      heard.push_back(consent);
      throw std::runtime_error("broken");
    }
    void OnNativeDebugChanged(bool) override {}
    void OnMuteAdSoundsChanged(bool) override {}
    std::vector<bool> heard;
  } first, second;
  // The second listener is added twice but must hear each change once.
  for (Listener* listener : {&first, &second, &second}) AdsSettings::AddOptionsListener(listener);
  AdsSettings::SetConsent(true);
  AdsSettings::RemoveOptionsListener(&first);
  AdsSettings::SetConsent(false);

  EXPECT_THAT(first.heard, ElementsAre(true));
  EXPECT_THAT(second.heard, ElementsAre(true, false));
}

TEST_F(AdRules, ABrokenShippedFileMeansNoAdsAndAMissingOneTheFakeNetwork) {
  // The providers are well formed, yet the wrong type of ask_consent voids the whole file and
  // leaves them null.
  SetResource("AdsSettingsIOS.json", R"({"providers": [{"net": "A"}], "ask_consent": "yes"})");
  EXPECT_FALSE(AdsSettingsData::GetForPlatform(DevicePlatform::IOS).providers);
  EXPECT_EQ(journal.Count("error", "AdsSettingsIOS"), 1);
  EXPECT_THAT(Texts(AdsSettingsData::GetForPlatform(DevicePlatform::Windows)), ElementsAre("Dummy with DEMO"));
}

TEST_F(AdRules, AnEditorGetsTestRulesForTheTypesThatTheAppHas) {
  // An empty Banner list means the app has no banners, so the test rules must not offer any
  // either.
  SetSetting("AdsSettingsAndroid", "Banner", Json::Array());
  const AdsSettings::Rules many = AdsSettings::EditorTestRules(1);
  EXPECT_THAT(many->Banner, IsEmpty());
  EXPECT_EQ(many->Rewarded.size(), 30u);
  EXPECT_EQ(many->providers->back()->identifier(), "Dummy3_29");
  EXPECT_EQ(many->providers->back()->lvl(), 2);
  // There are no test rules for 9, so the app's own settings are returned.
  EXPECT_EQ(Texts(*AdsSettings::EditorTestRules(9)), Texts(*AdsSettings::settings()));
}

}  // namespace
