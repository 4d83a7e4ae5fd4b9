/*
 * Connects the curl FTP client to a test server, with and without TLS, and to a closed port, then
 * checks the outcome's number and text. The server's command log shows how far a login got, which
 * is how the tests prove what was not sent. Host names are checked by isServerName, and connect
 * refuses a malformed one as well.
 */
#include "boxscore/FtpClient.h"

#include "FtpTestServer.h"

#include <gtest/gtest.h>

using namespace vkr;
using vkrtest::FtpTestServer;

namespace {

FtpLogin login(const FtpTestServer& server, const std::string& password, bool allowPlain = false)
{
    FtpLogin l;
    l.server = server.address();
    l.user = "commish";
    l.password = password;
    l.allowPlain = allowPlain;
    l.timeoutSeconds = 10;
    // The server's own CA file lets the client verify its certificate; without it a TLS login
    // fails, as the first test shows at its end.
    l.caFile = server.caFile().toStdString();
    return l;
}

} // namespace

TEST(FtpClient, TlsLoginLogsOutAndAWrongPasswordIsRefused)
{
    VKR_SKIP_WITHOUT_PYTHON();
    FtpTestServer server;
    ASSERT_EQ(server.start(true, "commish", "s3cret!"), QString());
    auto client = makeCurlFtpClient();

    const FtpOutcome ok = client->connect(login(server, "s3cret!"));
    EXPECT_TRUE(ok.ok) << ok.message;
    EXPECT_EQ(ok.number, 0);
    const QStringList commands = server.commands();
    // AUTH must be the first command, since a USER or PASS ahead of it would travel unencrypted.
    EXPECT_EQ(commands.indexOf("AUTH"), 0) << commands.join(' ').toStdString();
    EXPECT_TRUE(commands.contains("QUIT")) << "the test logs out";

    const FtpOutcome wrong = client->connect(login(server, "guess"));
    EXPECT_FALSE(wrong.ok);
    EXPECT_EQ(wrong.number, 67); // login denied
    EXPECT_FALSE(wrong.message.empty());
    // The password tried must not turn up in the error text.
    EXPECT_EQ(wrong.message.find("guess"), std::string::npos);

    // A certificate nobody vouches for is not trusted.
    FtpLogin untrusted = login(server, "s3cret!");
    untrusted.caFile.clear();
    EXPECT_FALSE(client->connect(untrusted).ok);
}

TEST(FtpClient, ServerWithoutTlsIsRefusedBeforeLoginUnlessPlainIsAllowed)
{
    VKR_SKIP_WITHOUT_PYTHON();
    FtpTestServer server;
    ASSERT_EQ(server.start(false, "commish", "s3cret!"), QString());
    auto client = makeCurlFtpClient();

    const FtpOutcome refused = client->connect(login(server, "s3cret!"));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.number, 64); // TLS was required
    // Read before the plain login below, which adds PASS to the same server's log.
    EXPECT_FALSE(server.commands().contains("USER")) << "no login may be sent in clear";
    EXPECT_FALSE(server.commands().contains("PASS"));

    const FtpOutcome plain = client->connect(login(server, "s3cret!", true));
    EXPECT_TRUE(plain.ok) << plain.message;
    EXPECT_TRUE(server.commands().contains("PASS"));
}

TEST(FtpClient, ClosedPortAndBadServerTextsFailWithTheirNumber)
{
    auto client = makeCurlFtpClient();
    FtpLogin l;
    l.server = "127.0.0.1:" + std::to_string(FtpTestServer::closedPort());
    l.timeoutSeconds = 5;
    const FtpOutcome closed = client->connect(l);
    EXPECT_FALSE(closed.ok);
    EXPECT_EQ(closed.number, 7); // could not connect
    EXPECT_FALSE(closed.message.empty());

    for (const char* bad : {"", "ftp://host", "host/path", "user@host", "host:99999x", "-host", "[zz]", "a b"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(isServerName(bad));
    }
    for (const char* good : {"ftp.example.org", "127.0.0.1:2121", "[::1]:21", "league-site_1"}) {
        SCOPED_TRACE(good);
        EXPECT_TRUE(isServerName(good));
    }
    // Answers 3, curl's number for a malformed URL, where the closed port above gave 7.
    l.server = "host/../x";
    EXPECT_EQ(client->connect(l).number, 3);
}
