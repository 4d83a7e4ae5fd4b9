#pragma once
// The FTP connection test: log in to a server, log out and close. The
// password lives only in the login passed in; it is never kept, logged or
// put into a message. TLS on the control connection is required unless the
// user allows plain FTP, so a password does not cross the network in clear
// by default.

#include <memory>
#include <string>
#include <string_view>

namespace vkr {

struct FtpLogin {
    std::string server;   // host name or address, with ":port" when not 21
    std::string user;
    std::string password;
    bool allowPlain = false;   // a server without TLS is then used in clear
    long timeoutSeconds = 20;  // a dead server ends the test, not the program
    std::string caFile;        // certificates trusted besides the system's
};

// The client's number for a server that would not switch to TLS.
inline constexpr long FtpErrNoTls = 64;

struct FtpOutcome {
    bool ok = false;
    long number = 0;       // 0 when logged in; otherwise the client's error number
    std::string message;   // the client's words for a failure
};

class FtpClient {
public:
    virtual ~FtpClient() = default;
    virtual FtpOutcome connect(const FtpLogin& login) = 0;
};

// The client over libcurl.
std::unique_ptr<FtpClient> makeCurlFtpClient();

// A server text is a host name, an IPv4 address or a bracketed IPv6 address,
// with an optional port; anything else (a scheme, a path, user data) is
// refused before it reaches the connection.
bool isServerName(std::string_view server);

// Overwrites a secret before its memory is given back.
void wipeSecret(std::string& secret);

} // namespace vkr
