// The wininet subset against a small HTTP server of the test's own on 127.0.0.1.
#include "platform/http.h"
#include "platform/testing.h"
#include "platform/windows.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

namespace {

// Answers each connection once by path: "/update.txt" 200 with 40 numbered lines (CR LF),
// anything else 404. Stops after `connections` requests or 10 seconds without one.
class local_server {
public:
    explicit local_server(int connections)
    {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(fd_, 8) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this, connections] { serve(connections); });
    }
    ~local_server()
    {
        if (thread_.joinable())
            thread_.join();
        close(fd_);
    }
    std::string url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    const std::vector<std::string>& requests() const { return requests_; }

    static std::string update_body()
    {
        std::string body;
        for (int i = 1; i <= 40; ++i)
            body += "line " + std::to_string(i) + "\r\n";
        return body;
    }

private:
    void serve(int connections)
    {
        for (int i = 0; i < connections; ++i) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 10000) != 1)
                return;
            int client = accept(fd_, nullptr, nullptr);
            if (client < 0)
                return;
            answer(client);
            close(client);
        }
    }

    void answer(int client)
    {
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd p{client, POLLIN, 0};
            if (poll(&p, 1, 5000) != 1)
                return;
            ssize_t n = read(client, buffer, sizeof buffer);
            if (n <= 0)
                return;
            request.append(buffer, static_cast<size_t>(n));
        }
        requests_.push_back(request);
        bool found = request.rfind("GET /update.txt ", 0) == 0;
        std::string body = found ? update_body() : "no such file\n";
        std::string reply = std::string(found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                            "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        (void)!write(client, reply.data(), reply.size());
    }

    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::vector<std::string> requests_;
};

std::string read_all(HINTERNET file, DWORD chunk)
{
    std::string text;
    std::vector<char> buffer(chunk);
    DWORD got = 0;
    while (InternetReadFile(file, buffer.data(), chunk, &got) && got > 0)
        text.append(buffer.data(), got);
    return text;
}

TEST(Http, StatusAndLinesFromTheLocalServer)
{
    plat_test_session test;
    local_server server(2);
    HINTERNET session = InternetOpen("Tellar", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    ASSERT_NE(session, nullptr);

    HINTERNET file = InternetOpenUrl(session, server.url("/update.txt").c_str(), nullptr, 0,
                                     INTERNET_FLAG_TRANSFER_ASCII | INTERNET_FLAG_RELOAD, 0);
    ASSERT_NE(file, nullptr) << GetLastError();
    DWORD status = 0, size = sizeof status;
    ASSERT_TRUE(HttpQueryInfo(file, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr));
    EXPECT_EQ(status, 200u);
    char text[16];
    size = sizeof text;
    ASSERT_TRUE(HttpQueryInfo(file, HTTP_QUERY_STATUS_CODE, text, &size, nullptr));
    EXPECT_STREQ(text, "200");
    EXPECT_EQ(size, 3u);
    // Read in small pieces: every byte arrives once, in order.
    EXPECT_EQ(read_all(file, 7), local_server::update_body());
    DWORD got = 99;
    EXPECT_TRUE(InternetReadFile(file, text, sizeof text, &got));
    EXPECT_EQ(got, 0u);
    EXPECT_TRUE(InternetCloseHandle(file));

    HINTERNET missing = InternetOpenUrl(session, server.url("/gone.txt").c_str(), nullptr, 0, 0, 0);
    ASSERT_NE(missing, nullptr);
    size = sizeof status;
    ASSERT_TRUE(HttpQueryInfo(missing, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr));
    EXPECT_EQ(status, 404u);
    char reason[4];
    size = sizeof reason;
    EXPECT_FALSE(HttpQueryInfo(missing, HTTP_QUERY_STATUS_TEXT, reason, &size, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(size, 10u);  // "Not Found" and its terminator
    EXPECT_TRUE(InternetCloseHandle(missing));
    EXPECT_TRUE(InternetCloseHandle(session));

    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_NE(server.requests()[0].find("User-Agent: Tellar\r\n"), std::string::npos) << server.requests()[0];
}

TEST(Http, FailuresAndStaleHandles)
{
    plat_test_session test;
    HINTERNET session = InternetOpen("Tellar", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0);
    ASSERT_NE(session, nullptr);
    // Nothing listens on the port of a socket that was bound and closed again.
    int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), length), 0);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    std::string closed = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/x";
    EXPECT_EQ(InternetOpenUrl(session, closed.c_str(), nullptr, 0, 0, 0), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INTERNET_CANNOT_CONNECT));
    // Tests never leave the machine.
    EXPECT_EQ(InternetOpenUrl(session, "http://example.com/update.txt", nullptr, 0, 0, 0), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INTERNET_CANNOT_CONNECT));
    EXPECT_EQ(InternetOpenUrl(session, "ftp://127.0.0.1/x", nullptr, 0, 0, 0), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INTERNET_UNRECOGNIZED_SCHEME));
    // A session is no request, and a closed handle is nothing.
    DWORD status = 0, size = sizeof status;
    EXPECT_FALSE(HttpQueryInfo(session, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INTERNET_INCORRECT_HANDLE_TYPE));
    EXPECT_TRUE(InternetCloseHandle(session));
    EXPECT_FALSE(InternetCloseHandle(session));
    EXPECT_EQ(InternetOpenUrl(session, closed.c_str(), nullptr, 0, 0, 0), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

}  // namespace
