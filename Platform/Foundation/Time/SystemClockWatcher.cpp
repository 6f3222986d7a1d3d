/*
 * Turns a change of the system's realtime clock into a notification. One static object arms a
 * cancellable kernel timer and starts a thread that sleeps in poll on that timer and on a stop
 * descriptor. A cancelled timer leads to a post, after which the timer is armed again; the stop
 * descriptor is written when the object is destroyed.
 */
#include "Platform/Foundation/Time/SystemClockWatcher.hpp"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <memory>
#include <thread>

#include "Platform/Foundation/Runtime/NotificationCenter.hpp"

namespace Foundation {
namespace {

class Watcher {
public:
    Watcher() : center_(NotificationCenter::default_()) {
        timer_ = ::timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC);
        stop_ = ::eventfd(0, EFD_CLOEXEC);
        // On a failed setup no thread starts; the destructor still closes whichever descriptor was
        // opened.
        if (timer_ < 0 || stop_ < 0 || !arm()) return;
        thread_ = std::thread([this] { run(); });
    }
    ~Watcher() {
        if (thread_.joinable()) {
            // An eventfd takes an 8-byte count, and a nonzero one wakes the poll in run(). The
            // join comes before the closes, so the thread does not poll a closed descriptor.
            std::uint64_t one = 1;
            [[maybe_unused]] auto written = ::write(stop_, &one, sizeof one);
            thread_.join();
        }
        if (timer_ >= 0) ::close(timer_);
        if (stop_ >= 0) ::close(stop_);
    }
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;

private:
    // An expiry far ahead: the timer is there only to be cancelled by a clock change.
    bool arm() const {
        itimerspec far{};
        far.it_value.tv_sec = INT32_MAX;
        return ::timerfd_settime(timer_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &far, nullptr) == 0;
    }

    void run() {
        while (true) {
            pollfd watched[] = {{timer_, POLLIN, 0}, {stop_, POLLIN, 0}};
            if (::poll(watched, 2, -1) < 0) {
                if (errno == EINTR) continue;
                return;
            }
            // Checked first, so a stop wins over a clock change that arrives with it.
            if (watched[1].revents != 0) return;
            std::uint64_t expirations = 0;
            // ECANCELED is how the kernel tells a set clock from an ordinary expiry, which posts
            // nothing.
            if (::read(timer_, &expirations, sizeof expirations) < 0 && errno == ECANCELED) {
                center_->post(NSSystemClockDidChangeNotification());
            }
            if (!arm()) return;
        }
    }

    // Kept so that the center outlives the thread that posts to it.
    std::shared_ptr<NotificationCenter> center_;
    int timer_ = -1;
    int stop_ = -1;
    std::thread thread_;
};

}  // namespace

Notification::Name NSSystemClockDidChangeNotification() {
    return Notification::Name("NSSystemClockDidChangeNotification");
}

void watchSystemClockChanges() {
    static Watcher watcher;
}

}  // namespace Foundation
