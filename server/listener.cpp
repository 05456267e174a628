#include "server/listener.hpp"

#include <fmt/core.h>
#include <httplib.h>

#include <mutex>
#include <set>
#include <thread>

namespace vemdrel::server {
namespace {

/// A backup, the largest request, is some ten kilobytes.
constexpr std::size_t kMaxBodyBytes = 512UL * 1024;
constexpr int kThreads = 6;
constexpr int kPatienceSeconds = 10;

/// Without a length httplib would read a body until the client gave up.
bool hasForm(const httplib::Request& in) {
    const bool hasBody = in.has_header("Content-Length") || in.has_header("Transfer-Encoding");
    return in.method == "POST" && hasBody && !in.is_multipart_form_data();
}

/// httplib's own form reader stops at 8 KB, which a backup outgrows.
void readForm(const httplib::ContentReader& read, Request& request) {
    std::string body;
    bool fits = true;
    const bool isWhole = read([&](const char* bytes, std::size_t size) {
        fits = fits && body.size() + size <= kMaxBodyBytes;
        if (fits) body.append(bytes, size);
        // The rest is read and dropped: a client that is cut off while sending never sees the status.
        return true;
    });
    require(fits, Status::tooLarge);
    require(isWhole);
    httplib::detail::parse_query_text(body, request.fields);
}

} // namespace

class Listener::Http : httplib::Server {
public:
    Http(const std::string& host, int wantedPort, Answer answer) : answer(std::move(answer)) {
        route();
        open(host, wantedPort);
        acceptor = std::thread([this] { listen_after_bind(); });
    }

    /// httplib's stop() does nothing until its loop has begun, and then waits for idle connections.
    ~Http() override {
        const socket_t listening = svr_sock_.exchange(INVALID_SOCKET);
        ::shutdown(listening, SHUT_RDWR);
        hangUp();
        acceptor.join();
        ::close(listening);
    }

    int port = 0;

private:
    void route() {
        set_pre_routing_handler([this](const httplib::Request& in, httplib::Response& out) {
            if (hasForm(in)) return HandlerResponse::Unhandled;
            respond(in, out, nullptr);
            return HandlerResponse::Handled;
        });
        Post(".*", [this](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& body) {
            respond(in, out, &body);
        });
    }

    void open(const std::string& host, int wantedPort) {
        new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
        set_tcp_nodelay(true);
        // The default, SO_REUSEPORT, would let two servers share a port and each get half of the requests.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        port = wantedPort == 0 ? bind_to_any_port(host) : bind_to_port(host, wantedPort) ? wantedPort : -1;
        if (port < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, wantedPort));
        // With httplib's backlog of 5, a screenful of pictures asked for at once stalls for a second.
        ::listen(svr_sock_, SOMAXCONN);
    }

    void respond(const httplib::Request& in, httplib::Response& out, const httplib::ContentReader* body) const {
        Reply reply;
        try {
            require(in.path.starts_with('/') && !in.is_multipart_form_data());
            Request request{.method = in.method, .path = in.path.substr(1), .fields = in.params};
            if (body) readForm(*body, request);
            reply = answer(request);
        } catch (const Refusal& refusal) {
            reply.status = refusal.status;
        } catch (const std::exception& error) {
            fmt::print(stderr, "[server] {}\n", error.what());
            reply.status = Status::failed;
        }
        out.status = static_cast<int>(reply.status);
        out.set_content(reply.body, reply.type);
    }

    /// One request a connection, so that no thread is ever held by a client with nothing to say.
    bool process_and_close_socket(socket_t socket) override {
        const auto serve = [this](httplib::Stream& stream) {
            bool isClosed = false;
            // Replies are sent whole: httplib would refuse a bad range only after the request had been carried out.
            return process_request(stream, true, isClosed, [](httplib::Request& in) { in.ranges.clear(); });
        };
        const bool isServed = admit(socket) && httplib::detail::process_client_socket(socket, kPatienceSeconds, 0,
                                                                                      kPatienceSeconds, 0, serve);
        const std::scoped_lock lock(mutex);
        connections.erase(socket);
        ::close(socket);
        return isServed;
    }

    bool admit(socket_t socket) {
        const std::scoped_lock lock(mutex);
        return svr_sock_ != INVALID_SOCKET && connections.insert(socket).second;
    }

    void hangUp() {
        const std::scoped_lock lock(mutex);
        for (const socket_t socket : connections) ::shutdown(socket, SHUT_RDWR);
    }

    Answer answer;
    std::mutex mutex;
    std::set<socket_t> connections;
    std::thread acceptor;
};

Listener::Listener(const std::string& host, int port, Answer answer)
    : http(std::make_unique<Http>(host, port, std::move(answer))) {}

Listener::~Listener() = default;

int Listener::port() const { return http->port; }

} // namespace vemdrel::server
