#pragma once

// The texts of the library's string table "Localizable", one member per key: a constant for a
// text without arguments (looked up once), a function for a text with arguments (looked up at every
// call; each argument is passed as its description). Members that are C++ keywords take a trailing
// underscore (`continue_`, `default_`).

#include <string>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Files/Bundle.hpp"
#include "Platform/Foundation/Text/StringFormat.hpp"

namespace SiltraKit {
namespace SiltraL10n {

// The text of the key in the table of the library's bundle, used as a format for the arguments.
SILTRAKIT_API std::string tr(const std::string& table, const std::string& key,
                             const std::vector<std::string>& arguments);
// The same in the given bundle.
SILTRAKIT_API std::string tr(const Foundation::Bundle& bundle, const std::string& table, const std::string& key,
                             const std::vector<std::string>& arguments);

namespace AccountVerification {
SILTRAKIT_API const std::string& continue_();  // "AccountVerification.Continue"
SILTRAKIT_API const std::string& email();      // "AccountVerification.Email"
SILTRAKIT_API const std::string& label();      // "AccountVerification.Label"
SILTRAKIT_API const std::string& mobileSMS();  // "AccountVerification.MobileSMS"
SILTRAKIT_API const std::string& title();      // "AccountVerification.Title"
SILTRAKIT_API const std::string& workSMS();    // "AccountVerification.WorkSMS"
}  // namespace AccountVerification

namespace CreateAccount {
SILTRAKIT_API const std::string& createAccount();         // "CreateAccount.CreateAccount"
SILTRAKIT_API const std::string& emailInstructions();     // "CreateAccount.EmailInstructions"
SILTRAKIT_API const std::string& passwordError();         // "CreateAccount.PasswordError"
SILTRAKIT_API const std::string& passwordInstructions();  // "CreateAccount.PasswordInstructions"
SILTRAKIT_API const std::string& usernameInstructions();  // "CreateAccount.UsernameInstructions"
template <class A>
std::string existingAccount(const A& a) {  // "CreateAccount.ExistingAccount"
    return tr("Localizable", "CreateAccount.ExistingAccount", {Foundation::describing(a)});
}
template <class A>
std::string noAccount(const A& a) {  // "CreateAccount.NoAccount"
    return tr("Localizable", "CreateAccount.NoAccount", {Foundation::describing(a)});
}
}  // namespace CreateAccount

namespace CreateAccount::EmailError {
SILTRAKIT_API const std::string& invalid();  // "CreateAccount.EmailError.Invalid"
SILTRAKIT_API const std::string& missing();  // "CreateAccount.EmailError.Missing"
}  // namespace CreateAccount::EmailError

namespace CreateAccount::ExistingAccount {
SILTRAKIT_API const std::string& signIn();  // "CreateAccount.ExistingAccount.SignIn"
}  // namespace CreateAccount::ExistingAccount

namespace CreateAccount::NoAccount {
SILTRAKIT_API const std::string& createAccount();  // "CreateAccount.NoAccount.CreateAccount"
}  // namespace CreateAccount::NoAccount

namespace CreateAccount::UsernameError {
SILTRAKIT_API const std::string& invalidLength();  // "CreateAccount.UsernameError.InvalidLength"
SILTRAKIT_API const std::string& missing();        // "CreateAccount.UsernameError.Missing"
}  // namespace CreateAccount::UsernameError

namespace CreatePassword {
SILTRAKIT_API const std::string& moderateInput();    // "CreatePassword.ModerateInput"
SILTRAKIT_API const std::string& strongInput();      // "CreatePassword.StrongInput"
SILTRAKIT_API const std::string& veryStrongInput();  // "CreatePassword.VeryStrongInput"
SILTRAKIT_API const std::string& veryWeakInput();    // "CreatePassword.VeryWeakInput"
SILTRAKIT_API const std::string& weakInput();        // "CreatePassword.WeakInput"
template <class A>
std::string minimumPasswordRequired(const A& a) {  // "CreatePassword.MinimumPasswordRequired"
    return tr("Localizable", "CreatePassword.MinimumPasswordRequired", {Foundation::describing(a)});
}
}  // namespace CreatePassword

namespace SecondFactor {
SILTRAKIT_API const std::string& inputLabel();  // "SecondFactor.InputLabel"
SILTRAKIT_API const std::string& resend();      // "SecondFactor.Resend"
SILTRAKIT_API const std::string& sent();        // "SecondFactor.Sent"
SILTRAKIT_API const std::string& title();       // "SecondFactor.Title"
SILTRAKIT_API const std::string& verify();      // "SecondFactor.Verify"
}  // namespace SecondFactor

namespace SecondFactor::Authenticator {
template <class A>
std::string app(const A& a) {  // "SecondFactor.Authenticator.App"
    return tr("Localizable", "SecondFactor.Authenticator.App", {Foundation::describing(a)});
}
}  // namespace SecondFactor::Authenticator

namespace SecondFactor::Email {
SILTRAKIT_API const std::string& default_();  // "SecondFactor.Email.Default"
template <class A>
std::string email(const A& a) {  // "SecondFactor.Email.Email"
    return tr("Localizable", "SecondFactor.Email.Email", {Foundation::describing(a)});
}
}  // namespace SecondFactor::Email

namespace SecondFactor::Mobile {
SILTRAKIT_API const std::string& default_();  // "SecondFactor.Mobile.Default"
template <class A>
std::string number(const A& a) {  // "SecondFactor.Mobile.Number"
    return tr("Localizable", "SecondFactor.Mobile.Number", {Foundation::describing(a)});
}
}  // namespace SecondFactor::Mobile

namespace SignIn {
SILTRAKIT_API const std::string& passwordError();         // "SignIn.PasswordError"
SILTRAKIT_API const std::string& passwordInstructions();  // "SignIn.PasswordInstructions"
SILTRAKIT_API const std::string& signIn();                // "SignIn.SignIn"
SILTRAKIT_API const std::string& usernameError();         // "SignIn.UsernameError"
SILTRAKIT_API const std::string& usernameInstructions();  // "SignIn.UsernameInstructions"
template <class A, class B>
std::string forgot(const A& a, const B& b) {  // "SignIn.Forgot"
    return tr("Localizable", "SignIn.Forgot", {Foundation::describing(a), Foundation::describing(b)});
}
template <class A>
std::string legal(const A& a) {  // "SignIn.Legal"
    return tr("Localizable", "SignIn.Legal", {Foundation::describing(a)});
}
}  // namespace SignIn

namespace SignIn::Forgot {
SILTRAKIT_API const std::string& password();  // "SignIn.Forgot.Password"
SILTRAKIT_API const std::string& username();  // "SignIn.Forgot.Username"
}  // namespace SignIn::Forgot

namespace SignIn::Legal {
SILTRAKIT_API const std::string& termsAndConditions();  // "SignIn.Legal.TermsAndConditions"
}  // namespace SignIn::Legal

}  // namespace SiltraL10n
}  // namespace SiltraKit
