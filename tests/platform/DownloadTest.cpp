/*
 * Checks downloads over HTTP against a small server that each test starts with its own routes. One
 * group calls the portable function directly: it compares the saved file with the served body,
 * follows the progress reports, and runs a table of failures that must leave an older file
 * untouched. The other goes through the Windows-style URLDownloadToFileW with wide texts and a
 * callback object, and checks the result codes and the recorded error text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HttpTestServer.h"
#include "platform/Download.h"
#include "platform/Encoding.h"
#include "platform/UrlMon.h"
#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"

namespace pf = ostrel::platform;
using ostrel::testing::HttpRoute;
using ostrel::testing::HttpTestServer;

namespace {
const std::string kCapabilities = "<WMT_MS_Capabilities version=\"1.1.1\"></WMT_MS_Capabilities>\n";

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. A file that cannot
// be read is therefore reported, and the caller's comparison still runs.
std::string ReadDownloaded(const std::string& path)
{
    std::string data;
    EXPECT_TRUE(pf::ReadFileContents(path, data)) << path;
    return data;
}
} // namespace

TEST(Download, FileArrivesWholeWithProgress)
{
    std::string big(200000, 'm');
    HttpTestServer server({{"/capabilities", HttpRoute::Ok(kCapabilities)}, {"/mapa.jpg", HttpRoute::Ok(big)},
                           {"/redirige", HttpRoute::RedirectTo("/capabilities")}});
    ASSERT_TRUE(server.Running());
    std::string folder = ostrel::testing::PrivateFolder();

    std::vector<std::pair<std::uint64_t, std::uint64_t>> calls;
    pf::DownloadOptions options;
    // Returning true lets the download go on. The pairs are kept in order so the checks below can
    // look at the last one and at each step between neighbours.
    options.progress = [&calls](std::uint64_t received, std::uint64_t total) {
        calls.emplace_back(received, total);
        return true;
    };
    std::string error;
    ASSERT_TRUE(pf::DownloadUrlToFile(server.Url("/mapa.jpg"), folder + "wms.jpg", options, &error)) << error;
    EXPECT_EQ(ReadDownloaded(folder + "wms.jpg"), big);
    // Stops the test here if there were no reports, because back() on an empty vector is
    // undefined.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().first, big.size());
    EXPECT_EQ(calls.back().second, big.size());
    // Neighbours may be equal, since a repeated count is no step backwards.
    for (std::size_t i = 1; i < calls.size(); ++i)
        EXPECT_LE(calls[i - 1].first, calls[i].first) << "progress went backwards";

    // The redirect has to be followed to its target: the saved file must hold the capabilities
    // text, not the redirect answer.
    ASSERT_TRUE(pf::DownloadUrlToFile(server.Url("/redirige"), folder + "capabilities.tmp", {}, &error)) << error;
    EXPECT_EQ(ReadDownloaded(folder + "capabilities.tmp"), kCapabilities);
}

// Every failure leaves the old file as it was and nothing half-written beside it.
TEST(Download, FailuresLeaveNoPartialFile)
{
    // At 300000 bytes the body is far over the limit of 1000 in the first two cases but under the
    // 1048576 (1 << 20) of the others, so those cannot fail because of size.
    std::string big(300000, 'x');
    HttpTestServer server({
        {"/grande", HttpRoute::Ok(big)},
        {"/grande-sin-longitud", HttpRoute::Ok(big).WithoutLength()},
        {"/lento", HttpRoute::Ok(big).StallingFor(2000)},
        {"/a-ftp", HttpRoute::RedirectTo("ftp://127.0.0.1/mapa")},
        {"/error", HttpRoute::Answer(500, "fallo interno")},
        {"/mapa", HttpRoute::Ok(big)},
    });
    ASSERT_TRUE(server.Running());
    struct Case {
        const char* label;
        std::string url;
        std::uint64_t max_bytes;
        bool stop_in_progress;
        std::string error;
    } cases[] = {
        {"announced size over the limit", server.Url("/grande"), 1000, false, "larger than 1000 bytes"},
        {"unannounced size over the limit", server.Url("/grande-sin-longitud"), 1000, false, "larger than 1000 bytes"},
        {"total time-out", server.Url("/lento"), 1 << 20, false, "timed out"},
        {"missing page", server.Url("/no-existe"), 1 << 20, false, "the server answered 404"},
        {"server error", server.Url("/error"), 1 << 20, false, "the server answered 500"},
        {"redirect to ftp", server.Url("/a-ftp"), 1 << 20, false, "tp"},
        {"ftp address", "ftp://127.0.0.1/mapa", 1 << 20, false, "only http and https"},
        {"file address", "file:///etc/passwd", 1 << 20, false, "only http and https"},
        {"stopped by the progress callback", server.Url("/mapa"), 1 << 20, true, "download stopped"},
        {"nobody listening", "http://127.0.0.1:1/mapa", 1 << 20, false, ""},
    };
    for (const auto& c : cases) {
        std::string folder = ostrel::testing::PrivateFolder();
        // An older image is put in place first, so each failure can be shown to leave it as it
        // was.
        ASSERT_TRUE(pf::ReplaceFileContents(folder + "wms.jpg", "imagen anterior"));
        pf::DownloadOptions options;
        options.max_bytes = c.max_bytes;
        // The slow route stalls for 2000 ms, twice this limit, so that case has to end by the
        // time-out.
        options.total_timeout_ms = 1000;
        // The callback agrees while nothing has arrived and refuses at the first report of
        // received bytes, so the stop comes once data is flowing.
        if (c.stop_in_progress)
            options.progress = [](std::uint64_t received, std::uint64_t) { return received == 0; };
        std::string error;
        EXPECT_FALSE(pf::DownloadUrlToFile(c.url, folder + "wms.jpg", options, &error)) << c.label;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.label << ": " << error;
        EXPECT_EQ(ReadDownloaded(folder + "wms.jpg"), "imagen anterior") << c.label;
        // The whole folder is listed, so a temporary file left under another name would fail the
        // test too.
        EXPECT_EQ(pf::ListFolder(folder, "*"), std::vector<std::string>{"wms.jpg"}) << c.label;
    }
}

namespace {

// Records the progress it is told and stops the download when told to.
class Estado final : public IBindStatusCallback {
public:
    HRESULT QueryInterface(const void*, void**) override { return E_NOTIMPL; }
    // Counting does nothing because the tests keep these objects as local variables, and a Release
    // must not delete them.
    ULONG AddRef() override { return 0; }
    ULONG Release() override { return 0; }
    // The methods not needed here answer E_NOTIMPL, and the download is still expected to succeed
    // with such a callback.
    HRESULT OnStartBinding(DWORD, void*) override { return E_NOTIMPL; }
    HRESULT GetPriority(LONG*) override { return E_NOTIMPL; }
    HRESULT OnLowResource(DWORD) override { return E_NOTIMPL; }
    // The report is recorded before the answer is chosen, so a refused report is counted as well.
    // E_ABORT asks the download to stop.
    HRESULT OnProgress(ULONG progress, ULONG, ULONG, LPCWSTR) override
    {
        last = progress;
        ++calls;
        return stop ? E_ABORT : S_OK;
    }
    HRESULT OnStopBinding(HRESULT, LPCWSTR) override { return E_NOTIMPL; }
    HRESULT GetBindInfo(DWORD*, void*) override { return E_NOTIMPL; }
    HRESULT OnDataAvailable(DWORD, DWORD, void*, void*) override { return E_NOTIMPL; }
    HRESULT OnObjectAvailable(const void*, void*) override { return E_NOTIMPL; }

    bool stop = false;
    int calls = 0;
    ULONG last = 0;
};

} // namespace

TEST(UrlDownload, WideCallTellsProgressAndStopsWhenAsked)
{
    std::string body(50000, 'w');
    HttpTestServer server({{"/mapa.jpg", HttpRoute::Ok(body)}, {"/no", HttpRoute::Answer(404, "")}});
    ASSERT_TRUE(server.Running());
    // A file name with a letter outside ASCII, as the system's texts hold it.
    const std::string file = std::string(ostrel::testing::PrivateFolder()) + "ma\xF1" "ana.jpg";
    // The byte F1 becomes the character U+00F1 in the wide name. The file is later read through
    // the narrow name, so both forms must lead to the same file.
    const std::u16string wide_file = pf::Cp1252ToUtf16(file);
    const std::u16string url = pf::Cp1252ToUtf16(server.Url("/mapa.jpg"));

    Estado status;
    EXPECT_EQ(URLDownloadToFileW(nullptr, url.c_str(), wide_file.c_str(), 0, &status), S_OK);
    EXPECT_GT(status.calls, 0);
    // The last report must have reached the full 50000 bytes.
    EXPECT_EQ(status.last, body.size());
    EXPECT_EQ(ReadDownloaded(file), body);
    EXPECT_EQ(pf::LastUrlDownloadError(), "");

    Estado stopping;
    stopping.stop = true;
    const std::string other = std::string(ostrel::testing::PrivateFolder()) + "otro.jpg";
    const std::u16string wide_other = pf::Cp1252ToUtf16(other);
    // The callback's E_ABORT must come back as the result of the call itself, and the target file
    // must not exist afterwards.
    EXPECT_EQ(URLDownloadToFileW(nullptr, url.c_str(), wide_other.c_str(), 0, &stopping), E_ABORT);
    EXPECT_FALSE(pf::FileExists(other));

    const std::u16string missing = pf::Cp1252ToUtf16(server.Url("/no"));
    // The callback is optional. The result code just says that the download failed; the server's
    // 404 is found in the error text kept beside it.
    EXPECT_EQ(URLDownloadToFileW(nullptr, missing.c_str(), wide_other.c_str(), 0, nullptr), INET_E_DOWNLOAD_FAILURE);
    EXPECT_NE(pf::LastUrlDownloadError().find("404"), std::string::npos);
}
