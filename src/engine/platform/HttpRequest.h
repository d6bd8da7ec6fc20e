#pragma once

#include <memory>
#include <string>

namespace engine {

/// One HTTP GET that never blocks the frame. The body of the answer is dropped.
class HttpRequest {
public:
    explicit HttpRequest(const std::string& url);
    ~HttpRequest();

    /// Moves the request on; true once it is over.
    bool Poll();
    /// Why it failed, or empty.
    const std::string& Error() const { return error_; }

private:
    struct Transfer;

    std::unique_ptr<Transfer> transfer_;
    std::string error_;
};

} // namespace engine
