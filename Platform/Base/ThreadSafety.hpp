#pragma once

// Clang's thread-safety attributes, checked by the build with -Wthread-safety; other compilers ignore them.
// A mutex names the state it guards (ORVANE_GUARDED_BY), and a function the mutexes it needs held
// (ORVANE_REQUIRES) or must not hold (ORVANE_EXCLUDES).
#if defined(__clang__)
#define ORVANE_THREAD_ANNOTATION(x) __attribute__((x))
#else
#define ORVANE_THREAD_ANNOTATION(x)
#endif

#define ORVANE_CAPABILITY(x) ORVANE_THREAD_ANNOTATION(capability(x))
#define ORVANE_SCOPED_CAPABILITY ORVANE_THREAD_ANNOTATION(scoped_lockable)
#define ORVANE_GUARDED_BY(x) ORVANE_THREAD_ANNOTATION(guarded_by(x))
#define ORVANE_REQUIRES(...) ORVANE_THREAD_ANNOTATION(requires_capability(__VA_ARGS__))
#define ORVANE_ACQUIRE(...) ORVANE_THREAD_ANNOTATION(acquire_capability(__VA_ARGS__))
#define ORVANE_RELEASE(...) ORVANE_THREAD_ANNOTATION(release_capability(__VA_ARGS__))
#define ORVANE_TRY_ACQUIRE(...) ORVANE_THREAD_ANNOTATION(try_acquire_capability(__VA_ARGS__))
#define ORVANE_EXCLUDES(...) ORVANE_THREAD_ANNOTATION(locks_excluded(__VA_ARGS__))
