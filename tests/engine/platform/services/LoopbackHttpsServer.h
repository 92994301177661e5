/*
 * Lets client code make real TLS connections without leaving the machine. TestCertificates runs
 * the openssl command line once to make its key and certificate pairs; LoopbackHttpsServer loads
 * one pair, listens, and answers connections one after another on its own thread. The constructor
 * returns only when the port is open, so a test can connect right away through address(), with
 * authority() as the trusted certificate. Replies are fixed texts, usually built with HttpReply,
 * and the counter and last request line tell a test what reached the server.
 */
#pragma once

// An HTTPS server on 127.0.0.1 for tests, on a free port the system picks, with certificates
// made by openssl in a temporary folder: an authority the client is told to trust, a server
// certificate it signed (for localhost and 127.0.0.1), and a stranger's self-signed one.

#include "tests/EngineTest.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace enginetest {

// Needs the openssl program on the path; a command that fails makes the constructor throw.
class TestCertificates {
public:
    TestCertificates() {
        const std::string dir = m_folder.path().string();
        // Shared by the requests below, each of which creates a new key of its own. -nodes leaves
        // the key files without a passphrase, so the server can load them unattended.
        const std::string key = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 ";
        Run("openssl req -x509" + key + "-keyout " + dir + "/ca.key -out " + dir + "/ca.pem -subj /CN=GateboundTestCA");
        Run("openssl req" + key + "-keyout " + dir + "/server.key -out " + dir + "/server.csr -subj /CN=localhost");
        // Signing a request does not carry over the names a client checks, so they are supplied in
        // an extension file.
        WriteFile(m_folder.path() / "san.ext", "subjectAltName=DNS:localhost,IP:127.0.0.1\n");
        Run("openssl x509 -req -in " + dir + "/server.csr -CA " + dir + "/ca.pem -CAkey " + dir + "/ca.key -CAcreateserial -days 2 -out " +
            dir + "/server.pem -extfile " + dir + "/san.ext");
        // It carries the same names as the server's certificate, so the missing signature of the
        // authority is the only reason for a client to refuse it.
        Run("openssl req -x509" + key + "-keyout " + dir + "/stranger.key -out " + dir +
            "/stranger.pem -subj /CN=localhost -addext subjectAltName=DNS:localhost,IP:127.0.0.1");
    }

    std::filesystem::path authority() const { return m_folder.path() / "ca.pem"; }
    std::filesystem::path file(const char* name) const { return m_folder.path() / name; }

private:
    static void Run(const std::string& command) {
        if (std::system((command + " >/dev/null 2>&1").c_str()) != 0) throw std::runtime_error("failed: " + command);
    }
    TempDirectory m_folder{"gatebound-certificates"};
};

// Uses the certificates only while it is being constructed, since both files are loaded there. One
// thread serves all connections, so a slow client delays the ones behind it.
class LoopbackHttpsServer {
public:
    enum class Certificate { SignedByAuthority, Stranger };

    // Answers every request with `reply` (the whole HTTP response); an empty reply: accepts the
    // connection and never says a word.
    LoopbackHttpsServer(const TestCertificates& certificates, std::string reply, Certificate certificate = Certificate::SignedByAuthority)
        : m_reply(std::move(reply)) {
        m_context = SSL_CTX_new(TLS_server_method());
        const char* name = certificate == Certificate::SignedByAuthority ? "server" : "stranger";
        if (!m_context ||
            SSL_CTX_use_certificate_file(m_context, certificates.file((std::string(name) + ".pem").c_str()).c_str(), SSL_FILETYPE_PEM) != 1 ||
            SSL_CTX_use_PrivateKey_file(m_context, certificates.file((std::string(name) + ".key").c_str()).c_str(), SSL_FILETYPE_PEM) != 1)
            throw std::runtime_error("the test server cannot load its certificate");
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free one; getsockname reads back which it was.
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(m_listener, 8) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("the test server cannot listen");
        m_port = ntohs(address.sin_port);
        // Started last, when the context, the listener and the port are set, because Serve uses
        // them without a lock.
        m_thread = std::thread([this] { Serve(); });
    }
    ~LoopbackHttpsServer() {
        // The order matters: the thread has to end before the listener, the silent connections and
        // the context it works with are released.
        m_stop = true;
        m_thread.join();
        for (int connection : m_silent) ::close(connection);
        ::close(m_listener);
        SSL_CTX_free(m_context);
    }

    std::string address() const { return "https://localhost:" + std::to_string(m_port); }
    // Counts every accepted connection, including silent ones and those whose handshake fails.
    int connections() const { return m_connections; }
    // The request line of the last request read ("GET /getCurrentTime HTTP/1.1").
    std::string lastRequestLine() const {
        std::lock_guard lock(m_mutex);
        return m_lastRequestLine;
    }

private:
    void Serve() {
        while (!m_stop) {
            pollfd waiting{m_listener, POLLIN, 0};
            // Waits at most 20 milliseconds at a time, so that m_stop is noticed even if nobody
            // connects.
            if (::poll(&waiting, 1, 20) <= 0) continue;
            const int connection = ::accept(m_listener, nullptr, nullptr);
            if (connection < 0) continue;
            ++m_connections;
            if (m_reply.empty()) {
                // Kept open instead of closed: the client must run into its own timeout, not see
                // the connection end.
                m_silent.push_back(connection);
                continue;
            }
            // A read gives up after two seconds without data, so a client that stalls cannot hold
            // the thread, and with it the destructor, for good.
            timeval limit{2, 0};
            ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
            SSL* tls = SSL_new(m_context);
            SSL_set_fd(tls, connection);
            // The handshake fails when a client rejects the certificate, as a test with the
            // stranger's may want; the connection is then just cleaned up.
            if (SSL_accept(tls) == 1) {
                std::string request;
                char buffer[1024];
                // The headers may arrive in several pieces, so reading goes on until the blank
                // line that ends them. A request body is not waited for.
                while (request.find("\r\n\r\n") == std::string::npos) {
                    const int read = SSL_read(tls, buffer, sizeof buffer);
                    if (read <= 0) break;
                    request.append(buffer, static_cast<std::size_t>(read));
                }
                {
                    std::lock_guard lock(m_mutex);
                    m_lastRequestLine = request.substr(0, request.find("\r\n"));
                }
                SSL_write(tls, m_reply.data(), static_cast<int>(m_reply.size()));
                SSL_shutdown(tls);
            }
            // OpenSSL keeps errors in a queue per thread; a failed handshake must not leave its
            // errors for the next connection.
            ERR_clear_error();
            // Freeing the TLS object does not close a socket given to it by SSL_set_fd, hence the
            // separate close.
            SSL_free(tls);
            ::close(connection);
        }
    }

    std::string m_reply;
    SSL_CTX* m_context = nullptr;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop = false;
    std::atomic<int> m_connections = 0;
    std::vector<int> m_silent;  // only the serving thread touches it until it is joined
    mutable std::mutex m_mutex;
    std::string m_lastRequestLine;
    std::thread m_thread;
};

// A whole HTTP response with this status and JSON body.
inline std::string HttpReply(int status, const std::string& body) {
    // Content-Length counts bytes, which is what size() gives for UTF-8 text too. "Connection:
    // close" matches the server, which answers one request per connection.
    return "HTTP/1.1 " + std::to_string(status) + " Status\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace enginetest
