/*
 * Keeps a process-wide pointer to the newest capture, guarded by its own mutex. Each capture
 * remembers the one it replaced, which forms a stack, and record appends to the top.
 */
#include "Platform/OS/OSLogCapture.hpp"

namespace OS {

namespace {

struct Installed {
    Base::Mutex mutex;
    OSLogCapture* capture ORVANE_GUARDED_BY(mutex) = nullptr;
};

// Lives for the whole process: threads may log during exit.
Installed& installed() {
    static auto* value = new Installed;
    return *value;
}

}  // namespace

OSLogCapture::OSLogCapture() {
    auto& current = installed();
    Base::MutexLock lock(current.mutex);
    previous_ = current.capture;
    current.capture = this;
}

OSLogCapture::~OSLogCapture() {
    auto& current = installed();
    Base::MutexLock lock(current.mutex);
    if (current.capture == this) current.capture = previous_;
}

std::vector<OSLogEntry> OSLogCapture::entries() const {
    Base::MutexLock lock(mutex_);
    return entries_;
}

bool OSLogCapture::record(const OSLogEntry& entry) {
    auto& current = installed();
    Base::MutexLock lock(current.mutex);
    if (!current.capture) return false;
    // The outer lock stays held, so the current capture's destructor, which takes it too, cannot
    // finish while the entry is added.
    Base::MutexLock entriesLock(current.capture->mutex_);
    current.capture->entries_.push_back(entry);
    return true;
}

}  // namespace OS
