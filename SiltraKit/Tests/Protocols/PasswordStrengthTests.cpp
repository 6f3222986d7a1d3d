/*
 * Checks that a password is rated by its number of characters as a reader sees them, and that a
 * rating leads to the right bar length, colour and message. The evaluator turns an optional string
 * into a rating, and three free functions turn the rating into what is shown. Both tests run a
 * table of cases, and neither keeps state between rows.
 */
#include <gtest/gtest.h>

#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraL10n.hpp"
#include "SiltraKit/Sources/Siltra/Protocols/PasswordStrength.hpp"

namespace {

using SiltraKit::PasswordStrength;
using SiltraKit::PasswordStrengthEvaluator;

TEST(PasswordStrengthEvaluator, ratesByTheNumberOfCharacters) {
    struct Case {
        std::optional<std::string> password;
        PasswordStrength strength;
    };
    // Two code points and eight UTF-8 bytes that form one visible character. Eight flags are 64
    // bytes and 16 code points, yet must rate as eight characters: strong, not very strong.
    const std::string flag = "\U0001F1EF\U0001F1F5";
    std::string eightFlags;
    for (int i = 0; i < 8; ++i) eightFlags += flag;
    // The rows sit on both sides of the limits: up to 2 characters very weak, 3 and 4 weak, 5 and
    // 6 moderate, 7 and 8 strong, 9 or more very strong. No password rates like an empty one, and
    // spaces count like letters.
    for (const auto& c : std::vector<Case>{
             {std::nullopt, PasswordStrength::veryWeak},
             {"", PasswordStrength::veryWeak},
             {"ab", PasswordStrength::veryWeak},
             {"abc", PasswordStrength::weak},
             {"abcd", PasswordStrength::weak},
             {"abcde", PasswordStrength::moderate},
             {"abcdef", PasswordStrength::moderate},
             {"abcdefg", PasswordStrength::strong},
             {"abcdefgh", PasswordStrength::strong},
             {"abcdefghi", PasswordStrength::veryStrong},
             {std::string(40, 'x'), PasswordStrength::veryStrong},
             {"         ", PasswordStrength::veryStrong},
             // A combining accent joins its letter: two characters.
             {"e\u0301e\u0301", PasswordStrength::veryWeak},
             {"abcdefgh" + flag, PasswordStrength::veryStrong},
             {eightFlags, PasswordStrength::strong},
         }) {
        EXPECT_EQ(PasswordStrengthEvaluator().strength(c.password), c.strength) << c.password.value_or("nil");
    }
}

TEST(PasswordStrength, eachRatingHasItsFractionColourAndText) {
    namespace Content = SiltraKit::SiltraAsset::Color::Content;
    namespace Paint = SiltraKit::SiltraAsset::Color::Paint;
    namespace L10n = SiltraKit::SiltraL10n::CreatePassword;
    // The colour and message are held by reference, so what the accessors return must outlive the
    // table.
    struct Case {
        PasswordStrength strength;
        float progress;
        const UIKit::UIColor& color;
        const std::string& message;
    };
    for (const auto& c : std::vector<Case>{
             {PasswordStrength::veryWeak, 0.25F, Content::important().color(), L10n::veryWeakInput()},
             {PasswordStrength::weak, 0.25F, Content::important().color(), L10n::weakInput()},
             {PasswordStrength::moderate, 0.5F, Paint::yellow().color(), L10n::moderateInput()},
             {PasswordStrength::strong, 0.75F, Paint::green().color(), L10n::strongInput()},
             {PasswordStrength::veryStrong, 1.0F, Paint::green().color(), L10n::veryStrongInput()},
         }) {
        EXPECT_EQ(SiltraKit::progress(c.strength), c.progress);
        EXPECT_EQ(SiltraKit::progressColor(c.strength), c.color);
        EXPECT_EQ(SiltraKit::feedbackMessage(c.strength), c.message);
    }
    // These two ratings share fraction and colour, so the message alone tells them apart on
    // screen.
    EXPECT_NE(L10n::veryWeakInput(), L10n::weakInput());
}

}  // namespace
