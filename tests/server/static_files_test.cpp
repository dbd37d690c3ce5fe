/*
 * Fetches files over HTTP from a server whose web folder the tests fill and change while it runs.
 * The first tests cover content types, compression and browser caching, and the rest plant secrets
 * beside the folder, under hidden names and behind symbolic links, and ask for them in many
 * spellings. Each test gets a fresh folder and server from the fixture.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "app/native/temp_dir.h"
#include "rig/sockets.h"
#include "server/server.h"

namespace server {
namespace {

using rig::Fetch;
using testing::AllOf;
using testing::HasSubstr;

constexpr std::string_view kTakesGzip = "Accept-Encoding: br, gzip\r\n";

class StaticFilesTest : public testing::Test {
protected:
    app::TempDir folder;
    // Members are built in this order, so the folder and its page exist before the server starts,
    // and the folder is removed only after the server has gone.
    const std::string index = folder.Put("web/index.html", "<p>home");
    Server server{{.webFolder = folder / "web"}};
};

TEST_F(StaticFilesTest, ServesTypesAndCompression) {
    folder.Put("web/game.wasm", "plain");
    // This is not real gzip data, so getting exactly these bytes shows that the server sends the
    // sibling file as it lies.
    folder.Put("web/game.wasm.gz", "packed beforehand");
    const std::string script = folder.Put("web/a folder/game.js", std::string(10'000, ';'));

    EXPECT_EQ(Fetch(server.url(), "/?from=phone").body, "<p>home");
    EXPECT_EQ(Fetch(server.url(), "/game.wasm").body, "plain");
    const rig::HttpReply sibling = Fetch(server.url(), "/game.wasm", kTakesGzip);
    EXPECT_EQ(sibling.body, "packed beforehand");
    EXPECT_THAT(sibling.head, AllOf(HasSubstr("Type: application/wasm"), HasSubstr("Encoding: gzip")));

    // The script has no .gz sibling, so here the server must compress by itself; unpacking the
    // body has to give back the file.
    const std::string packed = folder.Put("got.gz", Fetch(server.url(), "/a%20folder/game.js", kTakesGzip).body);
    EXPECT_EQ(std::system(("gzip -dc " + packed + " | cmp - '" + script + "'").c_str()), 0);
}

TEST_F(StaticFilesTest, ABrowsersCopyHoldsUntilTheFileChanges) {
    const std::string head = Fetch(server.url(), "/").head;
    // Takes the text from the first quote to the last, quotes included, which is the tag as long
    // as no other header holds quotes.
    const std::string tag = head.substr(head.find('"'), head.rfind('"') - head.find('"') + 1);
    EXPECT_EQ(Fetch(server.url(), "/", "If-None-Match: " + tag + "\r\n").status, 304);
    folder.Put("web/index.html", "<p>a newer home");
    EXPECT_EQ(Fetch(server.url(), "/", "If-None-Match: " + tag + "\r\n").body, "<p>a newer home");
}

TEST_F(StaticFilesTest, ServesNothingOutsideItsFolder) {
    // The name begins with that of the served folder, so comparing paths as plain text prefixes
    // would let it through.
    const std::string secret = folder.Put("web-private/key.txt", "secret");
    folder.Put("web/.hidden", "secret");
    std::filesystem::create_symlink(secret, folder / "web/link.txt");
    std::filesystem::create_symlink(secret, folder / "web/index.html.gz");

    for (const std::string& target :
         std::vector<std::string>{"/../web-private/key.txt", "/%2e%2e/web-private/key.txt",
                                  "/..%2fweb-private%2fkey.txt", "../web-private/key.txt", "-private/key.txt",
                                  "/" + secret, "/link.txt", "/.hidden", "/index.html%00", "/%"}) {
        EXPECT_THAT(Fetch(server.url(), target).status, testing::AnyOf(400, 404)) << target;
    }
    EXPECT_NE(Fetch(server.url(), "/", kTakesGzip).body, "secret");
}

TEST_F(StaticFilesTest, ServesNoHiddenFileHoweverItIsLinked) {
    namespace fs = std::filesystem;
    folder.Put("web/game.js", "plain");
    folder.Put("web/.secret", "secret");
    folder.Put("web/.hidden/inner.txt", "secret");
    folder.Put("web/.hidden/index.html", "secret");
    folder.Put("web/plain/.deep/file.txt", "secret");
    // These links resolve to places inside the web folder, so staying inside is not enough: a
    // hidden name anywhere on the resolved path must also refuse the request.
    fs::create_symlink(".secret", folder / "web/secret-link");
    fs::create_symlink(".hidden/inner.txt", folder / "web/inner-link.txt");
    fs::create_symlink(".hidden", folder / "web/open-folder");
    fs::create_symlink("plain/.deep/file.txt", folder / "web/deep-link.txt");
    fs::create_symlink("../.secret", folder / "web/plain/up-link");
    fs::create_symlink(".secret", folder / "web/game.js.gz");

    for (const char* target : {"/secret-link", "/inner-link.txt", "/open-folder/inner.txt", "/open-folder/",
                               "/deep-link.txt", "/plain/up-link"}) {
        EXPECT_EQ(Fetch(server.url(), target).status, 404) << target;
    }
    EXPECT_THAT(Fetch(server.url(), "/game.js", kTakesGzip).body, testing::Not(HasSubstr("secret")));
}

}  // namespace
}  // namespace server
