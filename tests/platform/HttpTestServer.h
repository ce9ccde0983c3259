/*
 * Serves canned answers to a client under test, with delays, redirects and missing lengths on
 * request. The constructor opens the listener and starts Serve, which accepts connections and
 * gives each to a worker running Answer; that reads the request head, picks a route and sends it.
 * The routes do not change once the server runs, so workers read them without a lock, while the
 * last target is guarded by a mutex and the stop flag and request count are atomic. A caller
 * should check Running before using Url.
 */
#pragma once
// A small HTTP/1.0 server on 127.0.0.1 for download tests. It answers from a
// table of routes, each connection on a thread of its own, and stops when
// destroyed; nothing leaves the machine.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ostrel::testing {

// What the server sends for one target. The static functions make a route and the const ones
// return a changed copy, so they chain: Ok("abc").WithoutLength().StallingFor(100) leaves earlier
// values untouched.
struct HttpRoute {
    int status = 200;
    std::string body;
    // When false, only the closing of the connection tells the client that the body has ended.
    bool announce_length = true;  // send Content-Length
    std::string location;         // for redirects
    int stall_ms = 0;             // pause after half the body
    bool silent = false;          // answers nothing until stopped
    std::string content_type = "text/plain";

    static HttpRoute Ok(std::string body) { return Answer(200, std::move(body)); }
    static HttpRoute Answer(int status, std::string body)
    {
        HttpRoute r;
        r.status = status;
        r.body = std::move(body);
        return r;
    }
    static HttpRoute RedirectTo(std::string location)
    {
        HttpRoute r;
        r.status = 302;
        r.location = std::move(location);
        return r;
    }
    HttpRoute WithoutLength() const
    {
        HttpRoute r = *this;
        r.announce_length = false;
        return r;
    }
    HttpRoute StallingFor(int ms) const
    {
        HttpRoute r = *this;
        r.stall_ms = ms;
        return r;
    }
    HttpRoute As(std::string type) const
    {
        HttpRoute r = *this;
        r.content_type = std::move(type);
        return r;
    }
    static HttpRoute Silent()
    {
        HttpRoute r;
        r.silent = true;
        return r;
    }
};

class HttpTestServer {
public:
    // Any failure returns early with port_ still 0 and no thread started, which Running reports as
    // false.
    explicit HttpTestServer(std::map<std::string, HttpRoute> routes) : routes_(std::move(routes))
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr {};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free one, and getsockname reads back which it was.
        addr.sin_port = 0;
        socklen_t len = sizeof addr;
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0
            || ::listen(listener_, 8) != 0
            || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            return;
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }

    ~HttpTestServer()
    {
        // The order matters: the flag ends the accept loop, the join waits for it and its workers,
        // and only then is the listener closed, so no thread polls a closed descriptor.
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        if (listener_ >= 0)
            ::close(listener_);
    }

    // "http://127.0.0.1:<port><path>"
    std::string Url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    bool Running() const { return port_ != 0; }
    // Counts a request once its head is complete or the wait for it has run out; a client that
    // closes before that is not counted.
    int Requests() const { return requests_; }
    // The target of the last request, query included, as it arrived.
    std::string LastTarget() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return last_target_;
    }

private:
    // Only this thread touches workers_, so the vector needs no lock. The poll wakes at least
    // every 50 ms to look at the stop flag.
    void Serve()
    {
        while (!stop_) {
            pollfd p {listener_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            workers_.emplace_back([this, client] {
                Answer(client);
                ::close(client);
            });
        }
        // Silent and stalling answers watch the stop flag and end soon, but a worker still waiting
        // for a request head can hold this join for up to five seconds.
        for (std::thread& w : workers_)
            w.join();
    }

    void Answer(int client)
    {
        std::string request;
        char buffer[1024];
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (request.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < until) {
            pollfd p {client, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            ssize_t n = ::read(client, buffer, sizeof buffer);
            if (n <= 0)
                return;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        ++requests_;
        std::size_t sp1 = request.find(' ');
        std::size_t sp2 = request.find(' ', sp1 + 1);
        // For "GET /a?x=1 HTTP/1.0" the spaces are at 3 and 10, which gives the six characters
        // "/a?x=1". Without a second space substr runs to the end, and without any the target is
        // empty.
        std::string path = sp1 == std::string::npos ? "" : request.substr(sp1 + 1, sp2 - sp1 - 1);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            last_target_ = path;
        }
        // A route names a whole target, or a path whatever its query.
        auto it = routes_.find(path);
        // "/a?x=1" is looked up whole first and then as "/a", so a route with a query wins over
        // the plain path.
        if (it == routes_.end())
            it = routes_.find(path.substr(0, path.find('?')));
        HttpRoute route = it != routes_.end() ? it->second : HttpRoute::Answer(404, "no existe\n");
        while (route.silent && !stop_)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // The caller closes the connection, so the client sees it end without a single byte.
        if (route.silent)
            return;
        std::string head = "HTTP/1.0 " + std::to_string(route.status) + " X\r\nContent-Type: " + route.content_type
                           + "\r\n";
        if (route.announce_length)
            head += "Content-Length: " + std::to_string(route.body.size()) + "\r\n";
        if (!route.location.empty())
            head += "Location: " + route.location + "\r\n";
        head += "\r\n";
        // With a stall, a body of 5 bytes goes out as 2 and then 3. Without one the first part is
        // the whole body and the last Send has nothing left to do.
        std::size_t half = route.stall_ms ? route.body.size() / 2 : route.body.size();
        if (!Send(client, head + route.body.substr(0, half)))
            return;
        // Waits in steps of 20 ms so that stopping the server cuts the stall short; 50 ms becomes
        // three steps.
        for (int waited = 0; waited < route.stall_ms && !stop_; waited += 20)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Send(client, route.body.substr(half));
    }

    static bool Send(int client, const std::string& data)
    {
        std::size_t sent = 0;
        while (sent < data.size()) {
            // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client
            // that has gone into an error here instead of a SIGPIPE that would end the test
            // program.
            ssize_t n = ::send(client, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }

    std::map<std::string, HttpRoute> routes_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    // Mutable so that LastTarget, which is const, can lock it.
    mutable std::mutex mutex_;
    std::string last_target_;
    std::thread thread_;
    std::vector<std::thread> workers_;  // one per connection, joined when the server stops
};

} // namespace ostrel::testing
