#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HttpTestServer.h"
#include "platform/Download.h"
#include "platform/Files.h"
#include "platform/testing/TestEnvironment.h"

namespace pf = ostrel::platform;
using ostrel::testing::HttpRoute;
using ostrel::testing::HttpTestServer;

namespace {
const std::string kCapabilities = "<WMT_MS_Capabilities version=\"1.1.1\"></WMT_MS_Capabilities>\n";

std::string Read(const std::string& path)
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
    options.progress = [&calls](std::uint64_t received, std::uint64_t total) {
        calls.emplace_back(received, total);
        return true;
    };
    std::string error;
    ASSERT_TRUE(pf::DownloadUrlToFile(server.Url("/mapa.jpg"), folder + "wms.jpg", options, &error)) << error;
    EXPECT_EQ(Read(folder + "wms.jpg"), big);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().first, big.size());
    EXPECT_EQ(calls.back().second, big.size());
    for (std::size_t i = 1; i < calls.size(); ++i)
        EXPECT_LE(calls[i - 1].first, calls[i].first) << "progress went backwards";

    ASSERT_TRUE(pf::DownloadUrlToFile(server.Url("/redirige"), folder + "capabilities.tmp", {}, &error)) << error;
    EXPECT_EQ(Read(folder + "capabilities.tmp"), kCapabilities);
}

// Every failure leaves the old file as it was and nothing half-written beside it.
TEST(Download, FailuresLeaveNoPartialFile)
{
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
        ASSERT_TRUE(pf::ReplaceFileContents(folder + "wms.jpg", "imagen anterior"));
        pf::DownloadOptions options;
        options.max_bytes = c.max_bytes;
        options.total_timeout_ms = 1000;
        if (c.stop_in_progress)
            options.progress = [](std::uint64_t received, std::uint64_t) { return received == 0; };
        std::string error;
        EXPECT_FALSE(pf::DownloadUrlToFile(c.url, folder + "wms.jpg", options, &error)) << c.label;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.label << ": " << error;
        EXPECT_EQ(Read(folder + "wms.jpg"), "imagen anterior") << c.label;
        EXPECT_EQ(pf::ListFolder(folder, "*"), std::vector<std::string>{"wms.jpg"}) << c.label;
    }
}
