/*
 * Downloads an http or https address into a file through libcurl, blocking until the transfer
 * ends. The body goes piece by piece into an AtomicFileWriter, which is committed only after curl
 * reports success and aborted when the transfer fails. The two curl callbacks share a Transfer on
 * the caller's stack: they stop curl by their return value and leave a flag there saying why.
 * Those flags are read before curl's own result code when the error text and failure kind are
 * chosen.
 */
#include "platform/Download.h"

#include <curl/curl.h>
#include <strings.h>

#include <cstdio>
#include <mutex>

#include "platform/Encoding.h"
#include "platform/Files.h"

namespace ostrel::platform {
namespace {

// State shared by the callbacks during one transfer. The options are borrowed and must outlive
// curl_easy_perform.
struct Transfer {
    std::FILE* out = nullptr;
    std::uint64_t received = 0;
    std::uint64_t max_bytes = 0;
    bool too_large = false;
    bool write_failed = false;
    bool stopped = false;
    const DownloadOptions* options = nullptr;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    std::size_t n = size * count;
    // Checked before writing, so the file never exceeds the limit. With a limit of 10 and 8 bytes
    // received, 2 more pass and 3 are refused.
    if (t->received + n > t->max_bytes) {
        t->too_large = true;
        // Any count other than n makes curl give up with a write error; the flag tells this case
        // from a failed fwrite.
        return 0;
    }
    if (std::fwrite(data, 1, n, t->out) != n) {
        t->write_failed = true;
        return 0;
    }
    t->received += n;
    return n;
}

int Progress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t)
{
    auto* t = static_cast<Transfer*>(user);
    // Without a callback the transfer just runs on. The total is 0 as long as curl doesn't know
    // the size.
    if (t->options->progress
        && !t->options->progress(static_cast<std::uint64_t>(now), static_cast<std::uint64_t>(total))) {
        t->stopped = true;
        return 1;
    }
    return 0;
}

// Always answers false, so callers can set the message and return in one statement; a null error
// is allowed.
bool Fail(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
    return false;
}

DownloadFailure::Kind KindOf(CURLcode result)
{
    switch (result) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return DownloadFailure::Kind::NoSuchHost;
    case CURLE_COULDNT_CONNECT:
        return DownloadFailure::Kind::NoAnswer;
    case CURLE_OPERATION_TIMEDOUT:
        return DownloadFailure::Kind::TimedOut;
    case CURLE_HTTP_RETURNED_ERROR:
        return DownloadFailure::Kind::HttpStatus;
    default:
        return DownloadFailure::Kind::Other;
    }
}

} // namespace

bool DownloadUrlToFile(const std::string& url_cp1252, const std::string& path, const DownloadOptions& options,
                       std::string* error, DownloadFailure* failure)
{
    DownloadFailure unused;
    // Pointing at a local spares the code below any null checks.
    if (failure == nullptr)
        failure = &unused;
    *failure = DownloadFailure{};
    static std::once_flag curl_ready;
    // curl's global setup must not run concurrently, so simultaneous first downloads wait here for
    // one initialisation.
    std::call_once(curl_ready, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    std::string url = Cp1252ToUtf8(url_cp1252);
    // Set in advance for the early returns and a failed Commit; only success resets it.
    failure->kind = DownloadFailure::Kind::Other;
    if (::strncasecmp(url.c_str(), "http://", 7) != 0 && ::strncasecmp(url.c_str(), "https://", 8) != 0)
        return Fail(error, "only http and https addresses can be downloaded: " + url);

    AtomicFileWriter writer(path);
    Transfer t;
    t.out = writer.Open();
    if (!t.out)
        return Fail(error, writer.Error());
    t.max_bytes = options.max_bytes;
    t.options = &options;

    CURL* curl = curl_easy_init();
    if (!curl)
        return Fail(error, "the download could not start");
    char curl_error[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // The prefix test above sees just the first address; this holds redirects to the same two
    // protocols.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Turns answers of 400 and above into an error, so a server's error page isn't saved as the
    // file.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Keeps curl from using signals for timeouts, which would affect the whole process when
    // several threads run.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connect_timeout_ms));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options.total_timeout_ms));
    // Refuses early when the server announces too large a size; WriteBody catches bodies of
    // unannounced length.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.max_bytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    // curl calls the progress function only when this is switched off.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Ostrel");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, curl_error);
    CURLcode result = curl_easy_perform(curl);
    long status = 0;
    // Must be read before the handle is cleaned up; it stays 0 if no response arrived.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    if (result != CURLE_OK) {
        writer.Abort();
        failure->kind = t.too_large || t.stopped || t.write_failed ? DownloadFailure::Kind::Other : KindOf(result);
        failure->http_status = status;
        if (t.too_large || result == CURLE_FILESIZE_EXCEEDED)
            return Fail(error, url + ": larger than " + std::to_string(options.max_bytes) + " bytes");
        if (t.stopped)
            return Fail(error, url + ": download stopped");
        if (t.write_failed)
            return Fail(error, url + ": cannot write " + path);
        if (result == CURLE_HTTP_RETURNED_ERROR)
            return Fail(error, url + ": the server answered " + std::to_string(status));
        // curl may leave the buffer empty, and then the general text for the code is used.
        return Fail(error, url + ": " + (curl_error[0] ? curl_error : curl_easy_strerror(result)));
    }
    if (!writer.Commit())
        return Fail(error, writer.Error());
    *failure = DownloadFailure{};
    return true;
}

} // namespace ostrel::platform
