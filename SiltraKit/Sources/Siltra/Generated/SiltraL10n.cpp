/*
 * Supplies the library's texts from its string table, looked up by key and passed through a
 * formatter. Both forms of tr end in the one that takes a bundle, which does the lookup and the
 * formatting. Each function without arguments calls tr on its first use, keeps the result in a
 * static and hands out a reference to it, valid until the statics are destroyed at exit. The texts
 * with arguments are templates in the header and call tr every time.
 */
#include "SiltraKit/Sources/Siltra/Generated/SiltraL10n.hpp"

#include "Platform/Foundation/Text/Locale.hpp"

namespace SiltraKit::SiltraL10n {
namespace {

// Serves only as the type by which forClass finds the bundle; the unnamed namespace keeps it apart
// from a class of the same name in another source file.
class BundleToken {};

const std::shared_ptr<Foundation::Bundle>& stringsBundle() {
    static const auto bundle = Foundation::Bundle::forClass<BundleToken>();
    return bundle;
}

}  // namespace

std::string tr(const std::string& table, const std::string& key, const std::vector<std::string>& arguments) {
    return tr(*stringsBundle(), table, key, arguments);
}

std::string tr(const Foundation::Bundle& bundle, const std::string& table, const std::string& key,
               const std::vector<std::string>& arguments) {
    // The nullopt means that no fallback text is supplied for a key the table lacks.
    auto format = bundle.localizedString(key, std::nullopt, table);
    // Runs with an empty argument list too, so a percent sign in a plain text is still read as
    // part of a format. The locale is read at each call of tr, which for the held texts means
    // once.
    return Foundation::stringWithFormat(format, Foundation::Locale::current(), arguments);
}

namespace AccountVerification {

// The static is initialised on the first call, and only once even when threads race for it; later
// calls return the same string without a lookup. A change of locale after that first call
// therefore leaves the text as it was. The other functions below hold their texts in the same way,
// each from its own first call.
const std::string& continue_() {
    static const std::string text = tr("Localizable", "AccountVerification.Continue", {});
    return text;
}

const std::string& email() {
    static const std::string text = tr("Localizable", "AccountVerification.Email", {});
    return text;
}

const std::string& label() {
    static const std::string text = tr("Localizable", "AccountVerification.Label", {});
    return text;
}

const std::string& mobileSMS() {
    static const std::string text = tr("Localizable", "AccountVerification.MobileSMS", {});
    return text;
}

const std::string& title() {
    static const std::string text = tr("Localizable", "AccountVerification.Title", {});
    return text;
}

const std::string& workSMS() {
    static const std::string text = tr("Localizable", "AccountVerification.WorkSMS", {});
    return text;
}

}  // namespace AccountVerification

namespace CreateAccount {

// Shares its name with the function in CreateAccount::NoAccount but reads another key, so changing
// one entry in the table leaves the other text alone.
const std::string& createAccount() {
    static const std::string text = tr("Localizable", "CreateAccount.CreateAccount", {});
    return text;
}

const std::string& emailInstructions() {
    static const std::string text = tr("Localizable", "CreateAccount.EmailInstructions", {});
    return text;
}

const std::string& passwordError() {
    static const std::string text = tr("Localizable", "CreateAccount.PasswordError", {});
    return text;
}

const std::string& passwordInstructions() {
    static const std::string text = tr("Localizable", "CreateAccount.PasswordInstructions", {});
    return text;
}

const std::string& usernameInstructions() {
    static const std::string text = tr("Localizable", "CreateAccount.UsernameInstructions", {});
    return text;
}

}  // namespace CreateAccount

namespace CreateAccount::EmailError {

const std::string& invalid() {
    static const std::string text = tr("Localizable", "CreateAccount.EmailError.Invalid", {});
    return text;
}

const std::string& missing() {
    static const std::string text = tr("Localizable", "CreateAccount.EmailError.Missing", {});
    return text;
}

}  // namespace CreateAccount::EmailError

namespace CreateAccount::ExistingAccount {

// The key extends "CreateAccount.ExistingAccount", which is itself the key of the format read by
// existingAccount() in the header. They are two separate entries, and nothing here inserts this
// text into that format.
const std::string& signIn() {
    static const std::string text = tr("Localizable", "CreateAccount.ExistingAccount.SignIn", {});
    return text;
}

}  // namespace CreateAccount::ExistingAccount

namespace CreateAccount::NoAccount {

const std::string& createAccount() {
    static const std::string text = tr("Localizable", "CreateAccount.NoAccount.CreateAccount", {});
    return text;
}

}  // namespace CreateAccount::NoAccount

namespace CreateAccount::UsernameError {

const std::string& invalidLength() {
    static const std::string text = tr("Localizable", "CreateAccount.UsernameError.InvalidLength", {});
    return text;
}

const std::string& missing() {
    static const std::string text = tr("Localizable", "CreateAccount.UsernameError.Missing", {});
    return text;
}

}  // namespace CreateAccount::UsernameError

namespace CreatePassword {

// The five texts of this namespace are independent constants: no password is measured here, so the
// caller decides which one applies.
const std::string& moderateInput() {
    static const std::string text = tr("Localizable", "CreatePassword.ModerateInput", {});
    return text;
}

const std::string& strongInput() {
    static const std::string text = tr("Localizable", "CreatePassword.StrongInput", {});
    return text;
}

const std::string& veryStrongInput() {
    static const std::string text = tr("Localizable", "CreatePassword.VeryStrongInput", {});
    return text;
}

const std::string& veryWeakInput() {
    static const std::string text = tr("Localizable", "CreatePassword.VeryWeakInput", {});
    return text;
}

const std::string& weakInput() {
    static const std::string text = tr("Localizable", "CreatePassword.WeakInput", {});
    return text;
}

}  // namespace CreatePassword

namespace SecondFactor {

const std::string& inputLabel() {
    static const std::string text = tr("Localizable", "SecondFactor.InputLabel", {});
    return text;
}

const std::string& resend() {
    static const std::string text = tr("Localizable", "SecondFactor.Resend", {});
    return text;
}

const std::string& sent() {
    static const std::string text = tr("Localizable", "SecondFactor.Sent", {});
    return text;
}

const std::string& title() {
    static const std::string text = tr("Localizable", "SecondFactor.Title", {});
    return text;
}

const std::string& verify() {
    static const std::string text = tr("Localizable", "SecondFactor.Verify", {});
    return text;
}

}  // namespace SecondFactor

namespace SecondFactor::Authenticator {}  // namespace SecondFactor::Authenticator

namespace SecondFactor::Email {

// Takes no argument and is held after the first call, whereas email() in the same namespace
// formats its argument anew each time.
const std::string& default_() {
    static const std::string text = tr("Localizable", "SecondFactor.Email.Default", {});
    return text;
}

}  // namespace SecondFactor::Email

namespace SecondFactor::Mobile {

const std::string& default_() {
    static const std::string text = tr("Localizable", "SecondFactor.Mobile.Default", {});
    return text;
}

}  // namespace SecondFactor::Mobile

namespace SignIn {

const std::string& passwordError() {
    static const std::string text = tr("Localizable", "SignIn.PasswordError", {});
    return text;
}

const std::string& passwordInstructions() {
    static const std::string text = tr("Localizable", "SignIn.PasswordInstructions", {});
    return text;
}

const std::string& signIn() {
    static const std::string text = tr("Localizable", "SignIn.SignIn", {});
    return text;
}

const std::string& usernameError() {
    static const std::string text = tr("Localizable", "SignIn.UsernameError", {});
    return text;
}

const std::string& usernameInstructions() {
    static const std::string text = tr("Localizable", "SignIn.UsernameInstructions", {});
    return text;
}

}  // namespace SignIn

namespace SignIn::Forgot {

// The key lies below "SignIn.Forgot", the format with two arguments that forgot() reads. A caller
// that wants this text inside that sentence has to pass it as an argument.
const std::string& password() {
    static const std::string text = tr("Localizable", "SignIn.Forgot.Password", {});
    return text;
}

const std::string& username() {
    static const std::string text = tr("Localizable", "SignIn.Forgot.Username", {});
    return text;
}

}  // namespace SignIn::Forgot

namespace SignIn::Legal {

// Stands to legal() as the texts above stand to forgot(): a separate entry, not joined to the
// format here.
const std::string& termsAndConditions() {
    static const std::string text = tr("Localizable", "SignIn.Legal.TermsAndConditions", {});
    return text;
}

}  // namespace SignIn::Legal

}  // namespace SiltraKit::SiltraL10n
