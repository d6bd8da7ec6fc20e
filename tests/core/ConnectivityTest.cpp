/*
 * Checks the internet probe against a small HTTP server on the loopback address. ServeOnce binds
 * the server, points probeHost at it and answers one request on a thread of its own, while the
 * test steps the game until the probe's callback delivers an answer. The server must therefore be
 * set up before the probe routine starts.
 */
#include "core/GameSettings.h"
#include "core/InternetConnectivity.h"
#include "core/StartedGame.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <future>

namespace game {
namespace {

using Connectivity = StartedGame;

/// Answers one request on the loopback address, and gives what was asked.
std::future<std::string> ServeOnce(std::string status)
{
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so the system picks a free one; getsockname writes it back into
    // address, from where it goes into probeHost.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // On Linux this timeout also bounds accept, so a probe that never connects cannot keep the
    // server thread waiting for ever.
    const timeval patience{.tv_sec = 20};
    setsockopt(listener, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    EXPECT_TRUE(bind(listener, generic, size) == 0 && listen(listener, 1) == 0 &&
                getsockname(listener, generic, &size) == 0);
    engine::Service<GameSettings>().probeHost = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));

    return std::async(std::launch::async, [listener, answer = "HTTP/1.1 " + status + "\r\nContent-Length: 0\r\n\r\n"] {
        const int client = accept(listener, nullptr, nullptr);
        std::string request(1024, '\0');
        recv(client, request.data(), request.size(), 0);
        send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(client);
        close(listener);
        return request;
    });
}

TEST_F(Connectivity, TheProbeAsksOnlyAHostThatIsSet)
{
    EXPECT_FALSE(Values().isConnected);
    for (const auto& [status, connected] : {std::pair("200 OK", true), std::pair("404 Not Found", false)}) {
        std::future<std::string> request = ServeOnce(status);
        std::optional<bool> answer;
        const auto probe = InternetConnectivity::CheckInternetConnection;
        Values().StartRoutine(probe([&answer](bool reached) { answer = reached; }));
        while (!answer) {
            Step();
        }
        EXPECT_EQ(answer, connected);
        EXPECT_THAT(request.get(), testing::StartsWith("GET /connect_test.txt "));
    }
}

} // namespace
} // namespace game
