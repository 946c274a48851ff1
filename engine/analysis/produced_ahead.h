// Items made one after the other on a thread of their own, up to a few
// ahead of the caller, who takes them in the order they were made: the
// computation of a run's next cases goes on while the caller hands on
// those before them.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace qarvo::analysis {

template <class Item>
class ProducedAhead {
public:
    // `produce` makes the next item, or none when there are no more; it runs
    // on the thread of this object until it gives none or throws, or until
    // this object is destroyed.
    ProducedAhead(std::size_t ahead, std::function<std::optional<Item>()> produce)
        : ahead_(ahead), produce_(std::move(produce)), thread_([this] { makeItems(); }) {}

    // Stops the making of items after the one in hand.
    ~ProducedAhead() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        room_.notify_one();
        thread_.join();
    }

    ProducedAhead(const ProducedAhead&) = delete;
    ProducedAhead& operator=(const ProducedAhead&) = delete;

    // The next item; none after the last. What `produce` threw is thrown
    // here once the items made before it have been taken.
    std::optional<Item> take() {
        std::unique_lock<std::mutex> lock(mutex_);
        made_.wait(lock, [&] { return !items_.empty() || finished_; });
        if (items_.empty()) {
            if (failure_)
                std::rethrow_exception(failure_);
            return std::nullopt;
        }
        Item item = std::move(items_.front());
        items_.pop_front();
        room_.notify_one();
        return item;
    }

    // An item the caller is done with, destroyed on the making thread
    // before it makes the next one: its memory goes back to the threads
    // that took it, at a time they do not take more.
    void giveBack(Item&& item) {
        const std::lock_guard<std::mutex> lock(mutex_);
        spent_.push_back(std::move(item));
    }

private:
    void makeItems() {
        try {
            for (;;) {
                std::deque<Item> spent;
                {
                    std::unique_lock<std::mutex> lock(mutex_);
                    room_.wait(lock, [&] { return stopping_ || items_.size() < ahead_; });
                    if (stopping_)
                        break;
                    spent.swap(spent_);
                }
                spent.clear();
                std::optional<Item> item = produce_();
                if (!item)
                    break;
                const std::lock_guard<std::mutex> lock(mutex_);
                items_.push_back(std::move(*item));
                made_.notify_one();
            }
        } catch (...) {
            const std::lock_guard<std::mutex> lock(mutex_);
            failure_ = std::current_exception();
        }
        const std::lock_guard<std::mutex> lock(mutex_);
        finished_ = true;
        made_.notify_one();
    }

    const std::size_t ahead_;
    const std::function<std::optional<Item>()> produce_;
    std::mutex mutex_;
    std::condition_variable made_;
    std::condition_variable room_;
    std::deque<Item> items_;
    std::deque<Item> spent_;
    bool finished_ = false;
    bool stopping_ = false;
    std::exception_ptr failure_;
    std::thread thread_;  // last: it starts once every member above is ready
};

} // namespace qarvo::analysis
