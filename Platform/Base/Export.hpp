#pragma once

// The libraries are built with hidden visibility; these mark what each one exports.
// Exception types and polymorphic classes must carry them so that typeinfo is shared across libraries.
#define PLATFORM_API __attribute__((visibility("default")))
#define CORE_API __attribute__((visibility("default")))
#define TEVOKIT_API __attribute__((visibility("default")))
#define SILTRAKIT_API __attribute__((visibility("default")))
