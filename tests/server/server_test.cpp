/*
 * Follows a public URL into the pages it stands for. The checks go from the parsing function
 * alone, through a constructor that throws and a separate server process that refuses to run, to a
 * live server that must use the https form of a wss address both in reset mail and when it judges
 * an origin.
 */
#include "server/server.h"

#include <gmock/gmock.h>

#include "app/native/temp_dir.h"
#include "rig/backend_probe.h"
#include "rig/process.h"
#include "server/backend/reset_page.h"

namespace server {
namespace {

using testing::HasSubstr;

TEST(PublicUrl, NamesTheSitesPagesWithAScheme) {
    // A good URL changes only in its scheme, ws to http and wss to https in either case. No
    // scheme, a foreign one, no host or a port in letters gives nullopt.
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"https://race.example.org:47615", "https://race.example.org:47615"},
        {"http://race.example.org/games/", "http://race.example.org/games/"},
        {"wss://race.example.org", "https://race.example.org"},
        {"WS://[::1]:8080/", "http://[::1]:8080/"},
        {"race.example.org", std::nullopt},
        {"race.example.org:443", std::nullopt},
        {"//race.example.org", std::nullopt},
        {"wss:/race.example.org", std::nullopt},
        {"ftp://race.example.org", std::nullopt},
        {"https://", std::nullopt},
        {"https:///reset", std::nullopt},
        {"https://race.example.org:port", std::nullopt},
    };
    for (const auto& [url, site] : cases) EXPECT_EQ(PublicSite(url), site) << url;
    EXPECT_THROW(Server({.publicUrl = "race.example.org"}), std::invalid_argument);
}

TEST(PublicUrl, WithoutASchemeTheServerDoesNotStart) {
    const auto start = [](const std::string& publicUrl) {
        return std::make_unique<rig::Process>(
            "passlane-server",
            std::vector<std::string>{"--listen", "127.0.0.1:0", "--db", ":memory:", "--public-url", publicUrl});
    };
    // The process ends without printing a line, so reading one throws.
    const auto refused = start("race.example.org");
    ASSERT_THROW(refused->ReadLine(), std::runtime_error);
    EXPECT_NE(refused->Wait(), 0);
    EXPECT_THAT(start("wss://race.example.org")->ReadLine(), testing::StartsWith("listening on "));
}

// Mail is read in a browser, and pages are what the browser names as origins.
TEST(PublicUrl, AWebSocketAddressGivesItsPages) {
    const app::TempDir folder;
    // The mail command is tee, which copies its input into a file that the test can read.
    const Server server({.sendmail = "tee " + folder / "mail", .publicUrl = "wss://race.example.org"});
    rig::BackendProbe ann(server.url());
    ASSERT_EQ(ann.SignUp("ann", "password", "ann@example.org"), "");
    ASSERT_EQ(ann.ResetPassword("ann@example.org"), "");
    EXPECT_THAT(folder.Get("mail"), HasSubstr(std::string("https://race.example.org") + kResetPagePath + "?token="));

    rig::RawConnection page(server.url());
    page.Write(rig::UpgradeRequest("/backend", "race.example.org", "Origin: https://race.example.org\r\n"));
    EXPECT_THAT(page.Read("\r\n\r\n"), testing::StartsWith("HTTP/1.1 101"));
}

}  // namespace
}  // namespace server
