#pragma once

#include <utility>

#include "Platform/Base/Mutex.hpp"

// Defines Formatter::setter, which changes one setting under the formatter's mutex_ and drops the engine_
// built from the old settings. A macro rather than a helper function: the thread-safety analysis checks the
// member's access here, where the lock is seen to be held.
#define ORVANE_FORMATTER_SETTER(Formatter, Type, member, setter) \
    void Formatter::setter(Type value) {                         \
        Base::MutexLock lock(mutex_);                            \
        member = std::move(value);                               \
        engine_.reset();                                         \
    }
