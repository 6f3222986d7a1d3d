#include <gtest/gtest.h>

#include <filesystem>

#include "Platform/Foundation/Coding/PropertyListSerialization.hpp"
#include "Platform/Foundation/Files/FileManager.hpp"
#include "SiltraKit/Sources/Siltra/Bundle+Siltra.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraL10n.hpp"
#include "SiltraKit/Tests/FixtureBundle.hpp"
#include "testing/EnvironmentVariable.hpp"

namespace {

using namespace SiltraKit;
using SiltraKitTesting::plist;

// Every member with its key and arity, called with the arguments "<1>" and "<2>".
struct Member {
    std::string key;
    int arguments;
    std::string text;
};

std::vector<Member> members() {
    return {
        {"AccountVerification.Continue", 0, SiltraL10n::AccountVerification::continue_()},
        {"AccountVerification.Email", 0, SiltraL10n::AccountVerification::email()},
        {"AccountVerification.Label", 0, SiltraL10n::AccountVerification::label()},
        {"AccountVerification.MobileSMS", 0, SiltraL10n::AccountVerification::mobileSMS()},
        {"AccountVerification.Title", 0, SiltraL10n::AccountVerification::title()},
        {"AccountVerification.WorkSMS", 0, SiltraL10n::AccountVerification::workSMS()},
        {"CreateAccount.CreateAccount", 0, SiltraL10n::CreateAccount::createAccount()},
        {"CreateAccount.EmailInstructions", 0, SiltraL10n::CreateAccount::emailInstructions()},
        {"CreateAccount.PasswordError", 0, SiltraL10n::CreateAccount::passwordError()},
        {"CreateAccount.PasswordInstructions", 0, SiltraL10n::CreateAccount::passwordInstructions()},
        {"CreateAccount.UsernameInstructions", 0, SiltraL10n::CreateAccount::usernameInstructions()},
        {"CreateAccount.ExistingAccount", 1, SiltraL10n::CreateAccount::existingAccount("<1>")},
        {"CreateAccount.NoAccount", 1, SiltraL10n::CreateAccount::noAccount("<1>")},
        {"CreateAccount.EmailError.Invalid", 0, SiltraL10n::CreateAccount::EmailError::invalid()},
        {"CreateAccount.EmailError.Missing", 0, SiltraL10n::CreateAccount::EmailError::missing()},
        {"CreateAccount.ExistingAccount.SignIn", 0, SiltraL10n::CreateAccount::ExistingAccount::signIn()},
        {"CreateAccount.NoAccount.CreateAccount", 0, SiltraL10n::CreateAccount::NoAccount::createAccount()},
        {"CreateAccount.UsernameError.InvalidLength", 0, SiltraL10n::CreateAccount::UsernameError::invalidLength()},
        {"CreateAccount.UsernameError.Missing", 0, SiltraL10n::CreateAccount::UsernameError::missing()},
        {"CreatePassword.ModerateInput", 0, SiltraL10n::CreatePassword::moderateInput()},
        {"CreatePassword.StrongInput", 0, SiltraL10n::CreatePassword::strongInput()},
        {"CreatePassword.VeryStrongInput", 0, SiltraL10n::CreatePassword::veryStrongInput()},
        {"CreatePassword.VeryWeakInput", 0, SiltraL10n::CreatePassword::veryWeakInput()},
        {"CreatePassword.WeakInput", 0, SiltraL10n::CreatePassword::weakInput()},
        {"CreatePassword.MinimumPasswordRequired", 1, SiltraL10n::CreatePassword::minimumPasswordRequired("<1>")},
        {"SecondFactor.InputLabel", 0, SiltraL10n::SecondFactor::inputLabel()},
        {"SecondFactor.Resend", 0, SiltraL10n::SecondFactor::resend()},
        {"SecondFactor.Sent", 0, SiltraL10n::SecondFactor::sent()},
        {"SecondFactor.Title", 0, SiltraL10n::SecondFactor::title()},
        {"SecondFactor.Verify", 0, SiltraL10n::SecondFactor::verify()},
        {"SecondFactor.Authenticator.App", 1, SiltraL10n::SecondFactor::Authenticator::app("<1>")},
        {"SecondFactor.Email.Default", 0, SiltraL10n::SecondFactor::Email::default_()},
        {"SecondFactor.Email.Email", 1, SiltraL10n::SecondFactor::Email::email("<1>")},
        {"SecondFactor.Mobile.Default", 0, SiltraL10n::SecondFactor::Mobile::default_()},
        {"SecondFactor.Mobile.Number", 1, SiltraL10n::SecondFactor::Mobile::number("<1>")},
        {"SignIn.PasswordError", 0, SiltraL10n::SignIn::passwordError()},
        {"SignIn.PasswordInstructions", 0, SiltraL10n::SignIn::passwordInstructions()},
        {"SignIn.SignIn", 0, SiltraL10n::SignIn::signIn()},
        {"SignIn.UsernameError", 0, SiltraL10n::SignIn::usernameError()},
        {"SignIn.UsernameInstructions", 0, SiltraL10n::SignIn::usernameInstructions()},
        {"SignIn.Forgot", 2, SiltraL10n::SignIn::forgot("<1>", "<2>")},
        {"SignIn.Legal", 1, SiltraL10n::SignIn::legal("<1>")},
        {"SignIn.Forgot.Password", 0, SiltraL10n::SignIn::Forgot::password()},
        {"SignIn.Forgot.Username", 0, SiltraL10n::SignIn::Forgot::username()},
        {"SignIn.Legal.TermsAndConditions", 0, SiltraL10n::SignIn::Legal::termsAndConditions()},
    };
}

std::map<std::string, std::string> shippedTable() {
    auto file = std::filesystem::path(siltraBundle()->bundlePath()) / "en.lproj" / "Localizable.strings";
    auto root =
        Foundation::PropertyListSerialization::propertyList(Foundation::FileManager::default_()->contents(file));
    std::map<std::string, std::string> table;
    for (const auto& [key, value] : *root.objectValue()) table[key] = *value.stringValue();
    return table;
}

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

TEST(SiltraL10n, everyMemberReadsItsKeyAndEveryShippedTextTakesExactlyItsArguments) {
    auto table = shippedTable();
    EXPECT_EQ(table.size(), 45u);
    EXPECT_EQ(members().size(), 45u);
    for (const auto& member : members()) {
        ASSERT_TRUE(table.contains(member.key)) << member.key;
        const auto& text = table[member.key];
        EXPECT_EQ(count(text, "%@"), static_cast<std::size_t>(member.arguments)) << member.key;
        EXPECT_EQ(count(text, "%"), static_cast<std::size_t>(member.arguments)) << member.key;  // no other sequence
        auto filled = text;
        for (int i = 1; i <= member.arguments; ++i) filled.replace(filled.find("%@"), 2, "<" + std::to_string(i) + ">");
        EXPECT_EQ(member.text, filled) << member.key;
    }
}

TEST(SiltraL10n, argumentsAreFilledInOrderAsTheirDescriptions) {
    auto forgot =
        SiltraL10n::SignIn::forgot(SiltraL10n::SignIn::Forgot::username(), SiltraL10n::SignIn::Forgot::password());
    EXPECT_LT(forgot.find(SiltraL10n::SignIn::Forgot::username()), forgot.find(SiltraL10n::SignIn::Forgot::password()));
    auto minimum = SiltraL10n::CreatePassword::minimumPasswordRequired(9);
    EXPECT_NE(minimum.find("9"), std::string::npos);
    EXPECT_EQ(minimum.find("%"), std::string::npos);
    EXPECT_EQ(&SiltraL10n::SignIn::signIn(), &SiltraL10n::SignIn::signIn());  // looked up once and kept
}

TEST(SiltraL10n, theLinkedPhraseFirstOccursWhereItIsFilledIn) {
    auto table = shippedTable();
    for (const auto& [key, phraseKey] : std::vector<std::pair<std::string, std::string>>{
             {"SignIn.Legal", "SignIn.Legal.TermsAndConditions"},
             {"SignIn.Forgot", "SignIn.Forgot.Username"},
             {"SignIn.Forgot", "SignIn.Forgot.Password"},
             {"CreateAccount.ExistingAccount", "CreateAccount.ExistingAccount.SignIn"},
             {"CreateAccount.NoAccount", "CreateAccount.NoAccount.CreateAccount"}}) {
        auto fixedWords = table[key];
        EXPECT_EQ(fixedWords.find(table[phraseKey]), std::string::npos) << key << " holds " << table[phraseKey];
    }
    EXPECT_NE(table["CreateAccount.UsernameError.InvalidLength"].find("5"), std::string::npos);
}

class SiltraL10nFixture : public testing::Test {
protected:
    SiltraL10nFixture() {
        fixture.file("Info.plist", plist("<key>CFBundleDevelopmentRegion</key><string>en</string>"))
            .file("en.lproj/Localizable.strings", plist("<key>Percent</key><string>100%% sure</string>"
                                                        "<key>Reordered</key><string>%2$@ before %1$@</string>"
                                                        "<key>Surplus</key><string>%@ and %@</string>"
                                                        "<key>SignIn.Forgot</key><string>Lost: %@, %@</string>"))
            .file("de.lproj/Localizable.strings", plist("<key>Percent</key><string>Ganz %% sicher</string>"));
    }
    std::string tr(const std::string& key, const std::vector<std::string>& arguments = {}) {
        return SiltraL10n::tr(*fixture.bundle(), "Localizable", key, arguments);
    }

    SiltraKitTesting::FixtureBundle fixture;
    Testing::EnvironmentVariable language{"LANGUAGE", std::nullopt}, all{"LC_ALL", std::nullopt},
        messages{"LC_MESSAGES", std::nullopt}, lang{"LANG", "en_US.UTF-8"};
};

TEST_F(SiltraL10nFixture, aMissingKeyIsItsOwnTextAndEveryTextIsFormatted) {
    EXPECT_EQ(tr("SecondFactor.Resend"), "SecondFactor.Resend");
    EXPECT_EQ(tr("Percent"), "100% sure");
    EXPECT_EQ(tr("Reordered", {"one", "two"}), "two before one");
    EXPECT_EQ(tr("Surplus", {"one"}), "one and %@");  // nothing read beyond the arguments
    EXPECT_EQ(tr("SignIn.Forgot", {"a", "b"}), "Lost: a, b");
}

TEST_F(SiltraL10nFixture, theLanguageIsChosenFromThePreferredOnes) {
    Testing::EnvironmentVariable german("LANGUAGE", "de_CH:en");
    EXPECT_EQ(tr("Percent"), "Ganz % sicher");
    EXPECT_EQ(tr("Reordered", {"x", "y"}), "Reordered");  // German lacks it: its key
}

}  // namespace
