#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

/// The components that a system looks after, oldest first. They may come and go during a visit.
template <class T>
class ActiveSet {
public:
    void Add(T& member)
    {
        if (slots_.emplace(&member, members_.size()).second) {
            members_.push_back(&member);
        }
    }

    void Remove(T& member)
    {
        if (const auto slot = slots_.extract(&member)) {
            members_[slot.mapped()] = nullptr;
        }
    }

    /// Visits those that are members when the call begins and still are when their turn comes.
    template <class Visit>
    void ForEach(const Visit& visit)
    {
        if (visits_ == 0 && members_.size() > 2 * slots_.size()) {
            CloseGaps();
        }
        const VisitGuard guard(visits_);
        for (std::size_t i = 0, count = members_.size(); i < count; ++i) {
            if (T* member = members_[i]) {
                visit(*member);
            }
        }
    }

private:
    struct VisitGuard {
        explicit VisitGuard(int& visits) : count(++visits) {}
        ~VisitGuard() { --count; }
        int& count;
    };

    void CloseGaps()
    {
        std::erase(members_, nullptr);
        for (std::size_t i = 0; i < members_.size(); ++i) {
            slots_[members_[i]] = i;
        }
    }

    std::vector<T*> members_;
    std::unordered_map<T*, std::size_t> slots_;
    int visits_ = 0;
};

} // namespace engine
