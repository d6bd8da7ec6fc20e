#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// A list of handlers. Each event goes to those that were on the list when it began.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Add(Handler handler) { handlers_.push_back(std::move(handler)); }

    void operator()(Args... args) const
    {
        for (const Handler& handler : std::vector(handlers_)) {
            handler(args...);
        }
    }

private:
    std::vector<Handler> handlers_;
};

} // namespace engine
