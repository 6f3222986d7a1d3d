#pragma once

#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"

namespace SiltraKit {

// The second-factor screen's input rule. Stateless; a subclass may replace it.
class SILTRAKIT_API SecondFactorViewModel {
public:
    static constexpr std::size_t codeLength = 6;

    virtual ~SecondFactorViewModel() = default;

    // Present, exactly 6 characters, each a decimal digit of any script (judged by its first scalar).
    virtual bool validate(const std::optional<std::string>& code) const;
};

}  // namespace SiltraKit
