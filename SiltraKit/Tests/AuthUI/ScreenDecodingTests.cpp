/*
 * Creates the account screens from a coder that holds just a frame, and checks that they come out
 * with that frame and their subviews in place. One template does the work, so a new screen needs
 * only another call.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/AccountVerificationView.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/CreateAccountUsernamePasswordView.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/SecondFactorView.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/SignInUsernamePasswordView.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/SupplementaryViews/SignInSupplementaryView.hpp"
#include "testing/ViewSearch.hpp"

namespace {

// Each screen made from an interface file is built as in code, with its frame; a failing file gives none.
template <class Screen>
void expectDecodedLikeInCode(const char* identifier) {
    Foundation::NSCoder coder;
    coder.encode(CoreGraphics::CGRect{{0, 0}, {320, 640}}, "frame");
    auto screen = Screen::create(coder);
    // Leaves this helper alone on failure, so the remaining screens are still checked.
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->frame(), (CoreGraphics::CGRect{{0, 0}, {320, 640}}));
    // A null identifier skips the search; such a screen is checked by its frame and by having
    // subviews.
    if (identifier) {
        EXPECT_NE(Testing::findView(screen, identifier), nullptr) << identifier;
    }
    EXPECT_FALSE(screen->subviews().empty());
    // The same coder is switched to failing, so the null result comes from the failure and not
    // from missing data.
    coder.setFailsDecoding(true);
    EXPECT_EQ(Screen::create(coder), nullptr);
}

TEST(AccountScreens, areBuiltFromAnInterfaceFileAsInCode) {
    expectDecodedLikeInCode<SiltraKit::AccountVerificationView>("continue");
    expectDecodedLikeInCode<SiltraKit::SignInUsernamePasswordView>("signInButton");
    expectDecodedLikeInCode<SiltraKit::SecondFactorView>("verify");
    expectDecodedLikeInCode<SiltraKit::CreateAccountUsernamePasswordView>("createAccountButton");
    expectDecodedLikeInCode<SiltraKit::SignInSupplementaryView>(nullptr);
}

}  // namespace
