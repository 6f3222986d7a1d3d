#include "testing/IdentityService.hpp"

#include <ctime>

#include "Platform/Foundation/Coding/JSONSerialization.hpp"
#include "Platform/Foundation/URL/URLAllowedCharacters.hpp"
#include "testing/IdentityTokens.hpp"

namespace Testing {
namespace {

using Body = Foundation::Value::Object;

std::vector<std::string> segmentsOf(const std::string& path) {
    std::vector<std::string> segments;
    std::size_t start = 1;
    while (start <= path.size()) {
        auto end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        segments.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return segments;
}

// The segments of the path when it has the pattern's shape, "*" matching any one segment.
bool matches(const std::vector<std::string>& segments, std::initializer_list<std::string_view> pattern) {
    if (segments.size() != pattern.size()) return false;
    auto segment = segments.begin();
    for (auto part : pattern) {
        if (part != "*" && *segment != part) return false;
        ++segment;
    }
    return true;
}

std::optional<Body> jsonBody(const HTTPTestRequest& request) {
    try {
        auto value = Foundation::JSONSerialization::jsonObject(Foundation::Data::fromString(request.body));
        if (auto object = value.objectValue()) return *object;
    } catch (const Base::Error&) {
    }
    return std::nullopt;
}

std::optional<std::string> text(const Body& body, std::string_view key) {
    auto value = body.find(key);
    if (value && value->stringValue()) return *value->stringValue();
    return std::nullopt;
}

bool isTrue(const Body& body, std::string_view key) {
    auto value = body.find(key);
    return value && value->boolValue() && *value->boolValue();
}

std::optional<std::string> bearer(const HTTPTestRequest& request) {
    static const std::string scheme = "sso-jwt ";
    auto authorization = request.header("Authorization");
    if (!authorization || !authorization->starts_with(scheme)) return std::nullopt;
    return authorization->substr(scheme.size());
}

HTTPTestAnswer malformed() {
    return IdentityService::errorBody(0, "Malformed request");
}
HTTPTestAnswer unauthorized() {
    return HTTPTestAnswer{401};
}

std::string providerTokenKey(const std::string& provider) {
    return provider == "facebook" ? "access_token" : "id_token";
}

bool isProvider(const std::string& provider) {
    return provider == "apple" || provider == "facebook" || provider == "google-ios";
}

Foundation::Value factorJSON(const IdentityFactor& factor) {
    Body json{{"id", factor.id},         {"type", factor.type},
              {"name", factor.name},     {"display_name", factor.displayName},
              {"status", factor.status}, {"default", factor.isDefault}};
    if (factor.lastUsed) json.set("lastused", *factor.lastUsed);
    if (factor.created) json.set("created", *factor.created);
    return json;
}

}  // namespace

IdentityService::IdentityService() {
    server_.setFallback([this](const HTTPTestRequest& request) { return route(request); });
}

void IdentityService::addAccount(IdentityAccount account) {
    std::lock_guard lock(mutex_);
    auto username = account.username;
    accounts_.insert_or_assign(username, std::move(account));
}

void IdentityService::addSocialToken(const std::string& provider, const std::string& token,
                                     const std::string& username) {
    std::lock_guard lock(mutex_);
    socialTokens_[provider + " " + token] = username;
}

void IdentityService::script(const std::string& method, const std::string& path, HTTPTestAnswer answer) {
    std::lock_guard lock(mutex_);
    scripted_[{method, path}].push_back(std::move(answer));
}

void IdentityService::setNow(std::int64_t secondsSince1970) {
    std::lock_guard lock(mutex_);
    now_ = secondsSince1970;
}

std::string IdentityService::issueToken(const std::string& username) {
    std::lock_guard lock(mutex_);
    return issueTokenLocked(accounts_.at(username));
}

void IdentityService::acceptToken(const std::string& jwt, const std::string& username) {
    std::lock_guard lock(mutex_);
    issued_[jwt] = username;
}

void IdentityService::refuseAtResource(const std::string& jwt) {
    std::lock_guard lock(mutex_);
    refusedAtResource_.insert(jwt);
}

Foundation::Value IdentityService::tokenRecord(const std::string& username) {
    std::lock_guard lock(mutex_);
    return tokenRecordLocked(accounts_.at(username));
}

std::string IdentityService::code() const {
    std::lock_guard lock(mutex_);
    return code_;
}

void IdentityService::setCode(std::string code) {
    std::lock_guard lock(mutex_);
    code_ = std::move(code);
}

std::vector<std::optional<std::string>> IdentityService::resourceTokens() const {
    std::lock_guard lock(mutex_);
    return resourceTokens_;
}

std::vector<std::string> IdentityService::resentFactors() const {
    std::lock_guard lock(mutex_);
    return resentFactors_;
}

std::vector<std::string> IdentityService::challengedContacts() const {
    std::lock_guard lock(mutex_);
    return challengedContacts_;
}

HTTPTestAnswer IdentityService::json(const Foundation::Value& body, int status) {
    return HTTPTestAnswer{status, {{"Content-Type", "application/json"}}, IdentityTokens::json(body)};
}

HTTPTestAnswer IdentityService::tokenStatus(std::int64_t code, const std::string& partialToken) {
    return json(Body{{"code", code}, {"data", partialToken}});
}

HTTPTestAnswer IdentityService::garbage() {
    return HTTPTestAnswer{200, {{"Content-Type", "text/html"}}, "<html>"};
}

HTTPTestAnswer IdentityService::errorBody(std::int64_t code, const std::string& reason, int status) {
    return json(Body{{"code", code}, {"message", "Error"}, {"data", Body{{"id", "error"}, {"reason", reason}}}},
                status);
}

HTTPTestAnswer IdentityService::route(const HTTPTestRequest& request) {
    std::lock_guard lock(mutex_);
    if (request.path == "/v1/api/my/resource") resourceTokens_.push_back(bearer(request));
    HTTPTestAnswer result;
    auto scripted = scripted_.find({request.method, request.path});
    if (scripted != scripted_.end() && !scripted->second.empty()) {
        result = std::move(scripted->second.front());
        scripted->second.pop_front();
    } else {
        result = answer(request);
    }
    result.headers.push_back({"Date", dateHeader()});
    return result;
}

HTTPTestAnswer IdentityService::answer(const HTTPTestRequest& request) {
    auto segments = segmentsOf(request.path);
    auto segment = [&](std::size_t index) {
        return Foundation::removingPercentEncoding(segments[index]).value_or(segments[index]);
    };
    if (request.method == "GET") {
        if (matches(segments, {"v1", "api", "my", "factors"})) return factors(request);
        if (matches(segments, {"v1", "api", "idp", "my", "contact"})) return contacts(request);
        if (matches(segments, {"v1", "api", "my", "resource"})) return resource(request);
        return HTTPTestAnswer{404};
    }
    if (request.method != "POST") return HTTPTestAnswer{405};
    if (matches(segments, {"v1", "api", "my", "factors", "*", "challenge"})) return resend(request, segment(4));
    if (matches(segments, {"v1", "api", "token", "transfer"})) return transfer(request);
    auto body = jsonBody(request);
    if (!body) return malformed();
    if (matches(segments, {"v1", "api", "token"}))
        return body->contains("token") ? submitCode(*body) : signIn(*body, {});
    if (matches(segments, {"v1", "api", "native", "*", "token"})) return signIn(*body, segment(3));
    if (matches(segments, {"v1", "api", "token", "heartbeat"})) return heartbeat(request, *body);
    if (matches(segments, {"v1", "api", "my", "tac", "challenge"})) return challenge(request, *body);
    if (matches(segments, {"v1", "api", "idp", "user", "create"})) return createAccount(*body, {});
    if (matches(segments, {"v1", "api", "idp", "native", "*", "user", "create"}))
        return createAccount(*body, segment(4));
    if (matches(segments, {"v1", "api", "idp", "social_login", "*", "token"}) && isProvider(segments[4])) {
        return socialSignIn(segments[4], *body);
    }
    if (matches(segments, {"v1", "api", "idp", "social_login", "*", "account"}) && isProvider(segments[4])) {
        return socialCreate(segments[4], *body);
    }
    return HTTPTestAnswer{404};
}

HTTPTestAnswer IdentityService::signIn(const Body& body, const std::optional<std::string>& appId) {
    auto username = text(body, "username"), password = text(body, "password");
    if (!username || !password || !isTrue(body, "infotoken") || !isTrue(body, "per")) return malformed();
    if (appId && text(body, "appId") != appId) return malformed();
    auto account = accounts_.find(*username);
    if (account == accounts_.end() || account->second.password != *password) {
        return errorBody(-1, "Invalid username or password");
    }
    return json(statusFor(account->second));
}

HTTPTestAnswer IdentityService::submitCode(const Body& body) {
    auto token = text(body, "token"), factor = text(body, "factor"), value = text(body, "value");
    if (!token || !factor || !value || !isTrue(body, "infotoken")) return malformed();
    auto pending = pending_.find(*token);
    if (pending == pending_.end()) {
        // An upgrade of a signed-in account names its token.
        auto issued = issued_.find(*token);
        if (issued == issued_.end()) return errorBody(-1, "Invalid token");
        auto& upgrading = accounts_.at(issued->second);
        bool known = std::any_of(upgrading.factors.begin(), upgrading.factors.end(),
                                 [&](const IdentityFactor& f) { return f.type == *factor; });
        if (!known || *value != code_) return errorBody(-1, "Invalid code");
        return json(tokenRecordLocked(upgrading));
    }
    auto& account = accounts_.at(pending->second.username);
    bool knownKind = pending->second.verifying
                         ? *factor == "k_tac" && pending->second.challengedContact.has_value()
                         : std::any_of(account.factors.begin(), account.factors.end(),
                                       [&](const IdentityFactor& f) { return f.type == *factor; });
    if (!knownKind || *value != code_) return errorBody(-1, "Invalid code");
    if (pending->second.verifying) account.verificationRequired = false;
    pending_.erase(pending);
    return json(tokenRecordLocked(account));
}

HTTPTestAnswer IdentityService::factors(const HTTPTestRequest& request) {
    auto account = secondFactorAccount(request);
    if (!account) return unauthorized();
    Foundation::Value::Array list;
    for (const auto& factor : account->factors) list.push_back(factorJSON(factor));
    return json(Body{{"data", std::move(list)}});
}

HTTPTestAnswer IdentityService::resend(const HTTPTestRequest& request, const std::string& factor) {
    auto account = secondFactorAccount(request);
    if (!account) return unauthorized();
    const auto& factors = account->factors;
    if (std::none_of(factors.begin(), factors.end(), [&](const IdentityFactor& f) { return f.id == factor; })) {
        return errorBody(-1, "Unknown factor");
    }
    resentFactors_.push_back(factor);
    return json(Body{});
}

HTTPTestAnswer IdentityService::contacts(const HTTPTestRequest& request) {
    auto pending = pendingFor(request);
    if (!pending || !pending->verifying) return unauthorized();
    Foundation::Value::Array list;
    for (const auto& contact : accounts_.at(pending->username).contacts) {
        list.push_back(Body{{"contact_id", contact.id}, {"contact_info", contact.info}});
    }
    return json(Body{{"code", 1}, {"message", "Success"}, {"data", std::move(list)}});
}

HTTPTestAnswer IdentityService::challenge(const HTTPTestRequest& request, const Body& body) {
    auto token = bearer(request);
    auto pending = token ? pending_.find(*token) : pending_.end();
    if (pending == pending_.end() || !pending->second.verifying) return unauthorized();
    auto contact = text(body, "contact_id");
    if (!contact) return malformed();
    const auto& contacts = accounts_.at(pending->second.username).contacts;
    if (std::none_of(contacts.begin(), contacts.end(), [&](const IdentityContact& c) { return c.id == *contact; })) {
        return errorBody(-1, "Unknown contact");
    }
    pending->second.challengedContact = *contact;
    challengedContacts_.push_back(*contact);
    return json(Body{{"code", 1}, {"message", "Success"}});
}

HTTPTestAnswer IdentityService::heartbeat(const HTTPTestRequest& request, const Body& body) {
    auto account = signedInAccount(request);
    if (!account) return unauthorized();
    if (!isTrue(body, "infotoken")) return malformed();
    return json(tokenRecordLocked(*account));
}

HTTPTestAnswer IdentityService::createAccount(const Body& body, const std::optional<std::string>& appId) {
    auto email = text(body, "create_email"), username = text(body, "create_username");
    auto password = text(body, "create_password");
    if (!email || !username || !password) return malformed();
    if (appId && text(body, "appId") != appId) return malformed();
    if (email->find('@') == std::string::npos) return errorBody(1002, "Invalid e-mail address");
    if (username->size() < 3) return errorBody(1037, "Username too short");
    if (username->size() > 30) return errorBody(1038, "Username too long");
    if (username->find("<script") != std::string::npos) return errorBody(1039, "Script tag");
    if (accounts_.contains(*username)) return errorBody(1005, "Username taken");
    auto account = newAccount(*username, *email);
    account.password = *password;
    accounts_.emplace(*username, account);
    auto answer = json(Body{{"code", 1}, {"message", "Success"}});
    answer.headers.push_back({"Set-Cookie", "auth_idp=" + issueTokenLocked(account) + "; Path=/; HttpOnly"});
    answer.headers.push_back(
        {"Set-Cookie",
         "info_idp=" + IdentityTokens::infotoken(IdentityTokens::info(*username, {}, {})) + "; Path=/; Secure"});
    return answer;
}

HTTPTestAnswer IdentityService::socialSignIn(const std::string& provider, const Body& body) {
    auto token = text(body, providerTokenKey(provider));
    if (!token) return malformed();
    auto linked = socialTokens_.find(provider + " " + *token);
    if (linked == socialTokens_.end()) return errorBody(-18, "No linked account found");
    auto status = statusFor(accounts_.at(linked->second));
    Body data{{"token", *status.find("data")}};
    if (auto infotoken = status.find("infotoken")) data.set("infotoken", *infotoken);
    return json(Body{{"id", "social-" + std::to_string(++serial_)},
                     {"type", "signed jwt"},
                     {"code", *status.find("code")},
                     {"message", "Success"},
                     {"data", std::move(data)}});
}

HTTPTestAnswer IdentityService::socialCreate(const std::string& provider, const Body& body) {
    auto token = text(body, providerTokenKey(provider));
    if (!token) return malformed();
    auto key = provider + " " + *token;
    if (socialTokens_.contains(key)) return errorBody(-1010, "E-mail already linked");
    auto email = text(body, "email");
    if (!email) return errorBody(-12, "Social e-mail not available");
    if (accounts_.contains(*email)) return errorBody(1005, "Username taken");
    auto account = newAccount(*email, *email);
    if (auto name = body.find("name"); name && name->objectValue()) {
        account.firstname = text(*name->objectValue(), "firstName");
        account.lastname = text(*name->objectValue(), "lastName");
    }
    accounts_.emplace(*email, account);
    socialTokens_[key] = *email;
    auto record = tokenRecordLocked(account);
    return json(Body{{"code", 1},
                     {"message", "Success"},
                     {"data", Body{{"token", *record.find("data")}, {"infotoken", *record.find("infotoken")}}}});
}

HTTPTestAnswer IdentityService::transfer(const HTTPTestRequest& request) {
    if (!signedInAccount(request)) return unauthorized();
    return json(Body{{"data", Body{{"key", "transfer-" + std::to_string(++serial_)}}}});
}

HTTPTestAnswer IdentityService::resource(const HTTPTestRequest& request) {
    auto token = bearer(request);
    if (!signedInAccount(request) || (token && refusedAtResource_.contains(*token))) return unauthorized();
    return json(Body{{"code", 1}, {"message", "Success"}});
}

Body IdentityService::statusFor(const IdentityAccount& account) {
    if (account.verificationRequired && !account.contacts.empty()) {
        return Body{{"code", 4}, {"data", newPartialToken(account.username, true)}};
    }
    if (!account.factors.empty()) {
        auto offered = std::find_if(account.factors.begin(), account.factors.end(),
                                    [](const IdentityFactor& factor) { return factor.isDefault; });
        if (offered == account.factors.end()) offered = account.factors.begin();
        return Body{{"code", offered->type == "p_auth" ? 3 : 2}, {"data", newPartialToken(account.username, false)}};
    }
    return tokenRecordLocked(account);
}

std::string IdentityService::newPartialToken(const std::string& username, bool verifying) {
    auto token = "partial-" + std::to_string(++serial_);
    Pending pending;
    pending.username = username;
    pending.verifying = verifying;
    pending_.emplace(token, std::move(pending));
    return token;
}

IdentityAccount IdentityService::newAccount(const std::string& username, const std::string& email) {
    IdentityAccount account;
    account.username = username;
    account.email = email;
    account.shopperId = std::to_string(2000 + ++serial_);
    return account;
}

const IdentityService::Pending* IdentityService::pendingFor(const HTTPTestRequest& request) const {
    auto token = bearer(request);
    if (!token) return nullptr;
    auto pending = pending_.find(*token);
    return pending == pending_.end() ? nullptr : &pending->second;
}

const IdentityAccount* IdentityService::secondFactorAccount(const HTTPTestRequest& request) const {
    if (auto pending = pendingFor(request)) return pending->verifying ? nullptr : &accounts_.at(pending->username);
    return signedInAccount(request);
}

const IdentityAccount* IdentityService::signedInAccount(const HTTPTestRequest& request) const {
    auto token = bearer(request);
    if (!token) return nullptr;
    auto issued = issued_.find(*token);
    return issued == issued_.end() ? nullptr : &accounts_.at(issued->second);
}

std::string IdentityService::issueTokenLocked(const IdentityAccount& account) {
    auto payload = IdentityTokens::payload(account.shopperId, now());
    payload.objectValue()->set("jti", std::to_string(++serial_));  // tokens of one second still differ
    auto jwt = IdentityTokens::jwt(payload);
    issued_[jwt] = account.username;
    return jwt;
}

Body IdentityService::tokenRecordLocked(const IdentityAccount& account) {
    auto info = IdentityTokens::infotoken(IdentityTokens::info(account.username, account.firstname, account.lastname));
    return *IdentityTokens::tokenRecord(1, issueTokenLocked(account), info, "record-" + std::to_string(++serial_))
                .objectValue();
}

std::int64_t IdentityService::now() const {
    return now_.value_or(static_cast<std::int64_t>(std::time(nullptr)));
}

// "E, d MMM yyyy HH:mm:ss Z", as in "Tue, 2 Jan 2024 03:04:05 +0000".
std::string IdentityService::dateHeader() const {
    static constexpr const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::time_t seconds = now();
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%s, %d %s %d %02d:%02d:%02d +0000", days[utc.tm_wday], utc.tm_mday,
                  months[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

}  // namespace Testing
