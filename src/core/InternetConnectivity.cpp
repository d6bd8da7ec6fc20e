/*
 * Sends one request on the first frame and keeps the outcome in isConnected, which stays false
 * until the answer arrives.
 */
#include "core/InternetConnectivity.h"

#include "core/DefaultGameValues.h"
#include "core/GameSettings.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"

namespace game {

void InternetConnectivity::OnFirstFrame()
{
    Values().isConnected = false;
    StartRoutine(CheckInternetConnection([](bool connected) {
        engine::LogInfo("{}", connected ? "internet connected" : "internet NOT connected");
        Values().isConnected = connected;
    }));
}

engine::Routine InternetConnectivity::CheckInternetConnection(std::function<void(bool)> answer)
{
    const std::string host = engine::Service<GameSettings>().probeHost;
    if (host.empty()) {
        answer(false);
        co_return;
    }
    engine::HttpRequest request("http://" + host + "/connect_test.txt");
    while (!request.Poll()) {
        co_await engine::NextFrame();
    }
    // Only a request error counts as no connection, and the text of the reply is not looked at. An
    // empty host has already been answered above.
    answer(request.Error().empty());
}

} // namespace game
