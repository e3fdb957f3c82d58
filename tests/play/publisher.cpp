/*
 * Stands in for the web services that the game asks for ad rules, house ads, promoted apps,
 * popularity lists, store pages and texts. Serve turns the table built by Replies into the answers
 * of one HTTPS server, DeployTo points the game at that server, and NeverAsked holds the same
 * table against the requests that came. The texts carry a mark where the server's address belongs,
 * and AroundAddress fills it in.
 */
#include "play/publisher.h"

#include "platform/render/picture.h"
#include "platform/storage/files.h"
#include "platform/storage/resources.h"
#include "platform/storage/text.h"
#include "platform/web/web_request.h"

namespace {

// The slash is part of the mark because AroundAddress swaps it for the address with a slash:
// "SERVER/icon" becomes the address followed by "/icon".
constexpr char kAddressMark[] = "SERVER/";

constexpr char kFakeNetworkRules[] = R"({
  "providers": [{"net": "Dummy", "label": "High", "settings": "", "lvl": 1, "load_mode": 1, "blacklist_os": "<21, 24"},
                {"net": "Dummy1", "label": "Low", "settings": "DEMO", "lvl": 0}],
  "Banner": [0, 1], "Interstitial": [0, 1], "Rewarded": [1], "Location": "NZ", "admob_app_id": "id",
  "children_tagged": 1, "for_families": 1, "ask_consent": 0, "ratingFilter": 1, "debugMode": true,
  "interstitial_delay": 0, "rewarded_video_delay": 0, "loadingMode": 1})";

// After the two named apps, the endless entry that the game adds takes over.
constexpr char kHouseRules[] = R"({
  "providers": [
    {"net": "DaxoTarget", "label": "Boats", "lvl": 1,
     "settings": "{\"banner_alias\": \"boats\", \"inter_alias\": \"boats\", \"reward_alias\": \"boats\"}"},
    {"net": "DaxoTarget", "label": "Zoo", "lvl": 0,
     "settings": "{\"banner_alias\": \"any\", \"inter_alias\": \"zoo\", \"inter_suffix\": \"_2\", \"reward_alias\": \"any\"}"}],
  "Banner": [0, 1], "Interstitial": [0, 1], "Rewarded": [0], "target_ad_root": "SERVER/ads/",
  "interstitial_delay": 0})";

constexpr char kPromoSet[] = R"({"pub": "Makers", "promo_set": [
  {"app_bundle": "boats", "app_alias": "boats", "app_name": "Boats", "app_weight": 3, "icon_url": "SERVER/icon"},
  {"app_bundle": "farm", "app_alias": "farm", "app_name": "Farm", "app_weight": 0.5, "icon_url": "SERVER/icon"}]})";

constexpr char kPopularity[] = R"({
  "version": 5, "delayUpdateDays": 1, "scheduleOfWeek": [{"day": [2, 6]}], "triggerTime": [17],
  "rating": ["boats", "com.zorbu.garage", "farm", "zoo"], "isChildrens": [1, 3, 0, 2],
  "adsAlias": [1, 4], "adsContent": ["SERVER/icon", ""],
  "languages": ["English"], "localTitle": ["A surprise"], "localMessage": ["Open the chest"]})";

// The kind of ads changes one body, the mediation rules, while the paths stay the same. The media
// and the text must exist among the resources, since value() throws on an empty optional.
std::map<std::string, std::string> Replies(Publisher::Ads ads) {
  const std::string video = Files::Read(Resources::Find("test_media/short.mp4").value());
  const std::string picture = Files::Read(Resources::Find("test_media/picture.jpg").value());
  return {
      {"/Scr/getmediationrules.php", ads == Publisher::Ads::House ? kHouseRules : kFakeNetworkRules},
      {"/Scr/home_ads.php", R"({"image": "SERVER/icon", "title": "Boats &#38; ships"})"},
      {"/ads/boats.mp4", video},
      {"/ads/boats.jpg", picture},
      {"/ads/zoo_2.mp4", video},
      {"/ads/zoo_2.jpg", picture},
      {"/Scr/getpromosetjson.php", kPromoSet},
      {"/DaxoData/AndroidPriorityGames.json", kPopularity},
      {"/Scr/popular_notify.php", "SERVER/icon"},
      {"/icon", Picture::Blank(128, 128, kWhite).EncodePng()},
      {"/store/apps/details", "<div>Current Version</div><span>1.0.1</span>"},
      {"/Textenglish.json", Resources::Text("LanguageText/Textenglish").value()},
  };
}

}  // namespace

void Publisher::DeployTo(Surroundings& game) const {
  Web::TrustOnly(server_.CertificateFile());
  server_.DeployTo(game);
  for (const char* key : {"data_server", "store_site"}) game.SetDeployment(key, server_.Address());
  // The prefix ends in "/Text", and "english.json" after it makes "/Textenglish.json", a path that
  // Replies answers.
  game.SetSetting("ProjectSettings", "localized_text_path", Json::Object({{"prefix", server_.Address() + "/Text"}}));
}

void Publisher::Serve(Ads ads, const Filter& edit) {
  for (const auto& [path, body] : Replies(ads)) server_.Answer(path, {AroundAddress(body, edit)});
}

std::string Publisher::AroundAddress(const std::string& text, const Filter& edit) const {
  const std::string address = server_.Address() + "/";
  // This works from the inside out: the address becomes the mark, the edit sees that text, and the
  // mark becomes the address again. A mark that the edit has broken is no longer found, so it
  // stays as the edit left it.
  return Strings::Replace(edit(Strings::Replace(text, address, kAddressMark)), kAddressMark, address);
}

std::vector<std::string> Publisher::NeverAsked() const {
  std::vector<std::string> paths;
  // Either kind of ads would do here, as only the paths are used.
  for (const auto& [path, body] : Replies(Ads::House)) {
    if (server_.Requests(path).empty()) paths.push_back(path);
  }
  return paths;
}
