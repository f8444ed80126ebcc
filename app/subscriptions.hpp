// SPDX-License-Identifier: MIT
// A list of handlers for one event source. Handlers are known by a key, so
// subscribing the same handler twice adds nothing, which is what lets a page
// action run again without doubling its wiring. A weak subscription names an
// owner and lapses by itself once that owner is gone: it never keeps it alive.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace amud {

template <class... Args>
class Subscriptions {
public:
    using Handler = std::function<void(Args...)>;

    // Returns false (and changes nothing) when the key is already subscribed.
    bool subscribe(std::string_view key, Handler handler) { return add(key, std::move(handler), {}, false); }

    bool subscribeWeak(std::string_view key, std::weak_ptr<const void> owner, Handler handler)
    {
        return add(key, std::move(handler), std::move(owner), true);
    }

    bool has(std::string_view key) const
    {
        return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
    }

    std::size_t size() const { return entries_.size(); }

    // Calls every live handler once, in subscription order. A handler that
    // subscribes another one during the call does not see it called this time.
    void emit(Args... args)
    {
        std::erase_if(entries_, [](const Entry& e) { return e.weak && e.owner.expired(); });
        const auto snapshot = entries_;
        for (const auto& entry : snapshot) {
            if (entry.weak) {
                auto owner = entry.owner.lock();
                if (!owner)
                    continue;
                entry.handler(args...);
            } else {
                entry.handler(args...);
            }
        }
    }

private:
    struct Entry {
        std::string key;
        Handler handler;
        std::weak_ptr<const void> owner;
        bool weak = false;
    };

    bool add(std::string_view key, Handler handler, std::weak_ptr<const void> owner, bool weak)
    {
        if (has(key))
            return false;
        entries_.push_back({std::string(key), std::move(handler), std::move(owner), weak});
        return true;
    }

    std::vector<Entry> entries_;
};

}  // namespace amud
