/*
 * Sends web requests to a loopback server and checks what the caller, the server and the disk see
 * of them. A test first tells the server how to answer a path, then starts a request and lets the
 * app run frames until it is done. Replies can also be cut off or held back until Release, which
 * makes broken and silent servers repeatable. The fixture's server and app are shared by its
 * helper and tests.
 */
#include <gmock/gmock.h>

#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/resources.h"
#include "platform/web/encoding.h"
#include "platform/web/web_request.h"
#include "support/harness.h"
#include "support/loopback_server.h"

using testing::ElementsAre;
using testing::HasSubstr;
using Delivery = LoopbackServer::Delivery;

namespace {

class WebTest : public testing::Test {
 protected:
  WebRequest Finished(WebRequest request) {
    // Even a request that is bound to fail, such as one for an empty address, must not be done
    // before the app has run a frame.
    EXPECT_FALSE(request.IsDone());
    EXPECT_TRUE(app.WaitUntil([&] { return request.IsDone(); }));
    return request;
  }

  // Declared before the app and therefore destroyed after it, so the server is still there while
  // the app shuts down.
  LoopbackServer server;
  Harness app;
};

class SendsOnQuit : public Component {
 public:
  explicit SendsOnQuit(std::string url) : url_(std::move(url)) {}

 private:
  // The request is kept in a member so that it outlives this call.
  void OnAppQuit() override { request_ = WebRequest::Get(url_); }

  std::string url_;
  std::optional<WebRequest> request_;
};

}  // namespace

TEST_F(WebTest, FetchesBytesThroughARedirect) {
  // The length is given because the text holds a zero byte, at which the body must not end.
  const std::string body("a\0b", 3);
  server.Answer("/old name", {.status = 302, .location = "/new"});
  server.Answer("/new", {body});
  const std::string url = server.Address() + "/old name?q=" + Web::Escape("a b&é~");
  const WebRequest request = Finished(WebRequest::Get(url));

  EXPECT_EQ(request.Error(), "");
  EXPECT_EQ(request.Body(), body);
  // The space in the path becomes %20, while Escape turns the one in the query into a plus. The é
  // is two bytes in UTF-8 and so becomes %C3%A9.
  EXPECT_EQ(server.Requests().at(0).target, "/old%20name?q=a+b%26%C3%A9%7E");
  EXPECT_THAT(app.journal.Texts("http"), ElementsAre(url));
}

TEST_F(WebTest, EveryFailureIsAnErrorAndLeavesTheOldFile) {
  const std::string local = "file://" + Resources::Find("Device.json").value();
  server.Answer("/broken", {"oops", 500});
  server.Answer("/cut", {.body = std::string(100'000, 'x'), .delivery = Delivery::CutOff});
  server.Answer("/local", {.status = 302, .location = local});
  server.Answer("/circle", {.status = 302, .location = "/circle"});
  const std::string base = server.Address();
  // The status is that of the last reply that came, even if the request failed later: 200 for the
  // body cut short, 302 for a redirect that is refused or goes round in circles. It is 0 where no
  // server replied.
  const std::pair<std::string, int> cases[] = {
      {base + "/missing", 404},   {base + "/broken", 500},
      {base + "/cut", 200},       {base + "/local", 302},
      {base + "/circle", 302},    {local, 0},
      {"http://127.0.0.1:1/", 0}, {"", 0},
  };
  const std::string path = Folders::Cache() + "/file";
  Files::Write(path, "old");
  for (const auto& [url, status] : cases) {
    SCOPED_TRACE(url);
    const WebRequest request = Finished(WebRequest::Get(url));
    EXPECT_FALSE(request.Succeeded());
    EXPECT_EQ(request.Status(), status);
    EXPECT_EQ(request.Body(), "");
    EXPECT_FALSE(Finished(WebRequest::Download(url, path)).Succeeded());
    EXPECT_EQ(Files::Read(path), "old");
    // A failed download must not leave a partial file beside the old one either.
    EXPECT_THAT(Files::List(Folders::Cache()), ElementsAre("file"));
  }
}

TEST_F(WebTest, ASilentServerHoldsUpNeitherFramesNorOtherRequests) {
  server.Answer("/slow", {.body = "late", .delivery = Delivery::Held});
  server.Answer("/quick", {"now"});
  const std::string path = Folders::Cache() + "/a/slow";
  const WebRequest slow = WebRequest::Download(server.Address() + "/slow", path);
  WebRequest aborted = WebRequest::Download(server.Address() + "/slow", path + "2");
  aborted.Abort();
  // Abort takes effect at once, with no frame in between.
  EXPECT_TRUE(aborted.IsDone() && !aborted.Succeeded());
  EXPECT_EQ(Finished(WebRequest::Get(server.Address() + "/quick")).Body(), "now");
  EXPECT_FALSE(slow.IsDone() || Files::Exists(path));

  server.Release();
  ASSERT_TRUE(app.WaitUntil([&] { return slow.IsDone(); }));
  EXPECT_EQ(Files::Read(path), "late");
  // The aborted download was to become "slow2", and nothing of it may turn up once the server lets
  // go.
  EXPECT_THAT(Files::List(Folders::Cache() + "/a"), ElementsAre("slow"));
  // The path treats the finished file "slow" as a folder, so the target cannot be created although
  // the server answers.
  EXPECT_THAT(Finished(WebRequest::Download(server.Address() + "/quick", path + "/x")).Error(), HasSubstr("cannot"));
}

TEST_F(WebTest, AQuitSendsItsLastRequestButDoesNotWaitForTheReply) {
  server.Answer("*", {.delivery = Delivery::Held});
  const WebRequest earlier = WebRequest::Get(server.Address() + "/earlier");
  // The request must have reached the server first, so that the quit really finds one waiting for
  // its reply.
  ASSERT_TRUE(app.WaitUntil([&] { return !server.Requests().empty(); }));
  Stage::ActiveScene().Add<SendsOnQuit>(server.Address() + "/bye");
  // The replies are still held here, so a quit that waited for them would not get past this line.
  app.Relaunch();
  EXPECT_TRUE(earlier.IsDone());
  EXPECT_TRUE(app.WaitUntil([&] { return !server.Requests("/bye").empty(); }));
}

TEST_F(WebTest, RefusesAPeerThatIsNotTrustedOrHasAnotherName) {
  LoopbackServer secure(LoopbackServer::Scheme::Https);
  secure.Answer("/", {"secret"});
  EXPECT_THAT(Finished(WebRequest::Get(secure.Address())).Error(), HasSubstr("certificate"));

  Web::TrustOnly(secure.CertificateFile());
  const std::string otherName = "https://localhost" + secure.Address().substr(secure.Address().rfind(':'));
  EXPECT_THAT(Finished(WebRequest::Get(otherName)).Error(), HasSubstr("certificate"));
  EXPECT_EQ(Finished(WebRequest::Get(secure.Address())).Body(), "secret");
  // Both refusals came before any request was sent, so the server has seen only the last one.
  EXPECT_EQ(secure.Requests().size(), 1u);
}

// The first byte is 0x0c, which has to be written as two digits for the text to have 32.
TEST(Md5, KeepsLeadingZeros) { EXPECT_EQ(Web::Md5("a"), "0cc175b9c0f1b6a831c399e269772661"); }
