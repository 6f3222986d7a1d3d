#pragma once

#include <string>
#include <string_view>

namespace TevoKit {

// The form-data way of keeping a name inside its quotes and on its line.
inline std::string escapedName(std::string_view name) {
    std::string escaped;
    for (char c : name) {
        switch (c) {
            case '"':
                escaped += "%22";
                break;
            case '\r':
                escaped += "%0D";
                break;
            case '\n':
                escaped += "%0A";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

}  // namespace TevoKit
