/*
 * Tests an FTP login with one libcurl handle per call. connect has isServerName check the server
 * text, sets up the handle, runs it and frees it, then turns curl's result code into an
 * FtpOutcome. No handle outlives its call; the calls share only libcurl's one-time global setup.
 */
#include "FtpClient.h"

#include <curl/curl.h>

#include <cctype>
#include <mutex>

namespace vkr {

namespace {

void initCurlOnce()
{
    // curl_global_init has to run before the first handle is made; the flag keeps later or
    // concurrent calls from repeating it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The client's words, with the password cut out should a server echo it.
std::string scrubbed(std::string text, const std::string& secret)
{
    // An empty string is found at every position, so the loop below would never end.
    if (secret.empty())
        return text;
    for (std::size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at))
        text.replace(at, secret.size(), "***");
    return text;
}

class CurlFtpClient : public FtpClient {
public:
    FtpOutcome connect(const FtpLogin& login) override
    {
        // The server text is pasted into the URL below, so a slash or an @ in it would change
        // which host or path curl sees.
        if (!isServerName(login.server))
            return {false, CURLE_URL_MALFORMAT, "The server name is not a host name or address."};
        initCurlOnce();
        CURL* h = curl_easy_init();
        if (!h)
            return {false, CURLE_FAILED_INIT, curl_easy_strerror(CURLE_FAILED_INIT)};
        // curl writes into this buffer while the handle is in use, so it must live until the
        // cleanup. It starts zeroed so that an empty first byte means no detail was given.
        char error[CURL_ERROR_SIZE] = {};
        const std::string url = "ftp://" + login.server + "/";
        curl_easy_setopt(h, CURLOPT_URL, url.c_str());
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp");
        curl_easy_setopt(h, CURLOPT_USERNAME, login.user.c_str());
        curl_easy_setopt(h, CURLOPT_PASSWORD, login.password.c_str());
        // TLS is asked for before USER is sent; a server that refuses it
        // ends the test there unless plain FTP is allowed.
        curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(login.allowPlain ? CURLUSESSL_TRY : CURLUSESSL_ALL));
        curl_easy_setopt(h, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
        if (!login.caFile.empty())
            curl_easy_setopt(h, CURLOPT_CAINFO, login.caFile.c_str());
        // Log in and nothing more: no listing, no transfer.
        curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
        // Keeps the connection from going back to curl's pool for another transfer.
        curl_easy_setopt(h, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, login.timeoutSeconds);
        // This limit covers the whole operation, connecting included, so a server that accepts and
        // then stays silent also ends the test.
        curl_easy_setopt(h, CURLOPT_TIMEOUT, login.timeoutSeconds);
        // Keeps curl from using signals for its timeouts, which would affect the whole process in
        // a threaded program.
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(h, CURLOPT_VERBOSE, 0L);
        curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);
        const CURLcode rc = curl_easy_perform(h);
        // Sends QUIT and closes the connection.
        curl_easy_cleanup(h);
        if (rc == CURLE_OK)
            return {true, 0, {}};
        // Prefers curl's detailed text and falls back to the general words for the code.
        std::string words = error[0] != '\0' ? std::string(error) : std::string(curl_easy_strerror(rc));
        return {false, static_cast<long>(rc), scrubbed(std::move(words), login.password)};
    }
};

// The unsigned parameter matters: isalnum is undefined for negative values, which a plain char
// above 127 may hold.
bool isHostChar(unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == '_'; }

bool isPort(std::string_view p)
{
    if (p.empty() || p.size() > 5)
        return false;
    for (unsigned char c : p)
        if (!std::isdigit(c))
            return false;
    return true;
}

} // namespace

std::unique_ptr<FtpClient> makeCurlFtpClient() { return std::make_unique<CurlFtpClient>(); }

bool isServerName(std::string_view s)
{
    std::string_view host = s;
    if (!s.empty() && s.front() == '[') {
        // For "[::1]:21" the bracket closes at index 4, "::1" is checked and ":21" is left as the
        // port part. A close below 2 means empty brackets.
        const std::size_t close = s.find(']');
        if (close == std::string_view::npos || close < 2)
            return false;
        for (unsigned char c : s.substr(1, close - 1))
            if (!std::isxdigit(c) && c != ':' && c != '.')
                return false;
        const std::string_view rest = s.substr(close + 1);
        return rest.empty() || (rest.front() == ':' && isPort(rest.substr(1)));
    }
    // The split is at the first colon, so an IPv6 address without brackets fails: "::1" leaves
    // ":1", which is not all digits.
    if (const std::size_t colon = s.find(':'); colon != std::string_view::npos) {
        if (!isPort(s.substr(colon + 1)))
            return false;
        host = s.substr(0, colon);
    }
    if (host.empty() || host.size() > 253 || host.front() == '-' || host.front() == '.')
        return false;
    for (unsigned char c : host)
        if (!isHostChar(c))
            return false;
    return true;
}

void wipeSecret(std::string& secret)
{
    // Writes through a volatile pointer must be carried out; plain ones could be dropped as dead
    // stores before the clear.
    volatile char* p = secret.data();
    for (std::size_t i = 0; i < secret.size(); ++i)
        p[i] = '\0';
    secret.clear();
}

} // namespace vkr
