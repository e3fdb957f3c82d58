/*
 * Answers promo requests by checking a hash in the query before it lets a script's reply through.
 * Each Script value picks a row of kEndpoints, which gives the path, the keys to hash and the text
 * that ends the hashed string. DeployTo hands the game the same texts, so both sides can compute
 * the same hash.
 */
#include "support/promo_server.h"

#include "platform/web/encoding.h"

namespace {

struct Endpoint {
  const char* path;
  const char* setting;
  const char* hashText;
  std::initializer_list<const char*> hashedKeys;
};

// In the order of Script.
const Endpoint kEndpoints[] = {
    {"/Scr/getmediationrules.php", "mediation_rules", "rules-of-test", {"bundle", "platform"}},
    {"/Scr/home_ads.php", "home_ads", "at-home", {"alias", "platform", "locale"}},
    {"/Scr/getpromosetjson.php", "promo_set", "promo-set", {"bundle", "platform", "locale"}},
    {"/Scr/popular_notify.php", "popular_notify", "popular", {"alias", "platform"}},
};

const Endpoint& EndpointOf(PromoServer::Script script) { return kEndpoints[static_cast<int>(script)]; }

// The query is a copy because operator[] adds absent keys, which then count as empty text. For
// PopularNotify the hash is the MD5 of alias, platform and "popular" joined in that order, with
// nothing between them.
bool HasRightHash(const Endpoint& endpoint, std::map<std::string, std::string> query) {
  std::string hashed;
  for (const char* key : endpoint.hashedKeys) hashed += query[key];
  return query["hash"] == Web::Md5(hashed + endpoint.hashText);
}

}  // namespace

PromoServer::PromoServer(Scheme scheme) : LoopbackServer(scheme) {
  Serve(Script::MediationRules, {R"({"providers": []})"});
}

void PromoServer::DeployTo(Surroundings& game) const {
  Json texts;
  for (const Endpoint& endpoint : kEndpoints) texts.Set(endpoint.setting, endpoint.hashText);
  game.SetDeployment("hash_texts", texts);
  game.SetDeployment("promo_server", Address());
}

void PromoServer::Serve(Script script, Reply reply) {
  ServeWith(script, [reply = std::move(reply)](const Request&) { return reply; });
}

void PromoServer::ServeWith(Script script, std::function<Reply(const Request&)> makeReply) {
  AnswerWith(EndpointOf(script).path,
             [script, refused = refused_, makeReply = std::move(makeReply)](const Request& request) {
               if (HasRightHash(EndpointOf(script), request.query)) return makeReply(request);
               // Counted before the 403 goes out, and makeReply isn't called for a refused
               // request.
               ++*refused;
               return Reply{.status = 403};
             });
}

std::vector<LoopbackServer::Request> PromoServer::RequestsFor(Script script) const {
  return Requests(EndpointOf(script).path);
}
