#include "Platform/OS/OSLogCapture.hpp"

namespace OS {

namespace {

struct Installed {
    std::mutex mutex;
    OSLogCapture* capture = nullptr;
};

// Lives for the whole process: threads may log during exit.
Installed& installed() {
    static auto* value = new Installed;
    return *value;
}

}  // namespace

OSLogCapture::OSLogCapture() {
    auto& current = installed();
    std::lock_guard lock(current.mutex);
    previous_ = current.capture;
    current.capture = this;
}

OSLogCapture::~OSLogCapture() {
    auto& current = installed();
    std::lock_guard lock(current.mutex);
    if (current.capture == this) current.capture = previous_;
}

std::vector<OSLogEntry> OSLogCapture::entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

bool OSLogCapture::record(const OSLogEntry& entry) {
    auto& current = installed();
    std::lock_guard lock(current.mutex);
    if (!current.capture) return false;
    std::lock_guard entriesLock(current.capture->mutex_);
    current.capture->entries_.push_back(entry);
    return true;
}

}  // namespace OS
