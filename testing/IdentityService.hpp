#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Platform/Foundation/Coding/Value.hpp"
#include "Platform/Foundation/URL/URL.hpp"
#include "testing/HTTPTestServer.hpp"

namespace Testing {

// A registered second factor of an account.
struct IdentityFactor {
    std::string id;
    std::string type;  // "p_sms", "p_auth", ...
    std::string name;
    std::string displayName;
    bool isDefault = false;
    std::string status = "active";
    std::optional<std::string> lastUsed = {};  // as "2024-01-02T03:04:05.678"
    std::optional<std::string> created = {};
};

// A contact method of an account.
struct IdentityContact {
    std::string id;
    std::string info;
};

// An account of the loopback identity service.
struct IdentityAccount {
    std::string username;
    std::string password;
    std::string email;
    std::optional<std::string> firstname = {};
    std::optional<std::string> lastname = {};
    std::string shopperId;
    // When there are any, a sign-in asks for a second factor: code 3 when the default (else the first) factor is
    // an authenticator app, else code 2.
    std::vector<IdentityFactor> factors = {};
    std::vector<IdentityContact> contacts = {};
    // A sign-in first asks for a contact verification (code 4), until one of the contacts is verified.
    bool verificationRequired = false;
};

// The identity service on the loopback test server, speaking its wire formats: password and social sign-in,
// second factors, contact verification, account creation (with its token cookies), heartbeat and token
// transfer, each at its path and with its bodies. Every answer carries a Date header of the service's clock;
// refusals are the service's error bodies {"code", "message", "data": {"id", "reason"}}.
//
//   Testing::IdentityService service;
//   service.addAccount({.username = "ada", .password = "secret", .email = "ada@example.com", .shopperId = "1001"});
//   // perform TokenOperation("ada", "secret") against service.baseURL(): a complete token
//   service.script("POST", "/v1/api/token", IdentityService::errorBody(-13, "Captcha required"));
//   // the next sign-in is refused with that body; then the service answers for itself again
//   service.script("POST", "/v1/api/token", IdentityService::garbage());
//   service.requests();  // what came in, in order
//
// Codes sent by the service (second factor or verification) are always `code()`. "GET /v1/api/my/resource"
// stands for a host's own call: it answers 200 to a signed-in token ("Authorization: sso-jwt <token>"), 401
// otherwise, and records the token it was given.
class IdentityService {
public:
    IdentityService();
    IdentityService(const IdentityService&) = delete;
    IdentityService& operator=(const IdentityService&) = delete;

    // "http://127.0.0.1:<port>"; the service answers at its root.
    Foundation::URL baseURL() const { return server_.baseURL(); }
    HTTPTestServer& server() { return server_; }
    std::vector<HTTPTestRequest> requests() const { return server_.requests(); }

    void addAccount(IdentityAccount account);
    // A provider's token that signs in the account with that username; provider is "apple", "facebook" or
    // "google-ios".
    void addSocialToken(const std::string& provider, const std::string& token, const std::string& username);
    // The answers for the next requests to a method and path, in order; then the service answers for itself.
    void script(const std::string& method, const std::string& path, HTTPTestAnswer answer);
    // The service's clock in seconds since 1970, for issue times and the Date header; the real time until set.
    void setNow(std::int64_t secondsSince1970);

    // The code every factor and contact verification accepts; "123456" until set.
    std::string code() const;
    void setCode(std::string code);
    // The tokens the resource path was called with, in order (none for a call without one).
    std::vector<std::optional<std::string>> resourceTokens() const;
    // The compact JWT of a signed-in token the service issues for the account now, and the whole token
    // record; the service then accepts that token as issued.
    std::string issueToken(const std::string& username);
    // Accepts a compact JWT issued earlier (by an earlier service) as a signed-in token of the account.
    void acceptToken(const std::string& jwt, const std::string& username);
    Foundation::Value tokenRecord(const std::string& username);
    // The resource path answers 401 to that token from now on, as to one the service no longer takes there;
    // the heartbeat still renews it.
    void refuseAtResource(const std::string& jwt);
    // The factors whose code was sent again, and the contacts a verification code was sent to, in order.
    std::vector<std::string> resentFactors() const;
    std::vector<std::string> challengedContacts() const;

    // A JSON answer.
    static HTTPTestAnswer json(const Foundation::Value& body, int status = 200);
    // A token answer that is not complete: {"code": 2 or 3 (a second factor), or 4 (a verification), "data"}.
    static HTTPTestAnswer tokenStatus(std::int64_t code, const std::string& partialToken);
    // A 200 answer whose body is no JSON at all.
    static HTTPTestAnswer garbage();
    // The service's refusal: {"code", "message": "Error", "data": {"id": "error", "reason"}}.
    static HTTPTestAnswer errorBody(std::int64_t code, const std::string& reason, int status = 400);

private:
    // What a partial token stands for.
    struct Pending {
        std::string username;
        bool verifying = false;  // a contact verification rather than a second factor
        std::optional<std::string> challengedContact;
    };
    using Body = Foundation::Value::Object;

    HTTPTestAnswer route(const HTTPTestRequest& request);
    HTTPTestAnswer answer(const HTTPTestRequest& request);
    HTTPTestAnswer signIn(const Body& body, const std::optional<std::string>& appId);
    HTTPTestAnswer submitCode(const Body& body);
    HTTPTestAnswer factors(const HTTPTestRequest& request);
    HTTPTestAnswer resend(const HTTPTestRequest& request, const std::string& factor);
    HTTPTestAnswer contacts(const HTTPTestRequest& request);
    HTTPTestAnswer challenge(const HTTPTestRequest& request, const Body& body);
    HTTPTestAnswer heartbeat(const HTTPTestRequest& request, const Body& body);
    HTTPTestAnswer createAccount(const Body& body, const std::optional<std::string>& appId);
    HTTPTestAnswer socialSignIn(const std::string& provider, const Body& body);
    HTTPTestAnswer socialCreate(const std::string& provider, const Body& body);
    HTTPTestAnswer transfer(const HTTPTestRequest& request);
    HTTPTestAnswer resource(const HTTPTestRequest& request);

    // The status answer for a password or social sign-in of the account: a partial token, or the whole record.
    Foundation::Value::Object statusFor(const IdentityAccount& account);
    std::string newPartialToken(const std::string& username, bool verifying);
    // A new account without password, names, factors or contacts.
    IdentityAccount newAccount(const std::string& username, const std::string& email);
    const Pending* pendingFor(const HTTPTestRequest& request) const;
    const IdentityAccount* signedInAccount(const HTTPTestRequest& request) const;
    // The account whose factors a partial token of a second factor, or a signed-in token (an upgrade), opens.
    const IdentityAccount* secondFactorAccount(const HTTPTestRequest& request) const;
    std::string issueTokenLocked(const IdentityAccount& account);
    Foundation::Value::Object tokenRecordLocked(const IdentityAccount& account);
    std::int64_t now() const;
    std::string dateHeader() const;

    mutable std::mutex mutex_;
    std::map<std::string, IdentityAccount> accounts_;
    std::map<std::string, std::string> socialTokens_;  // "provider token" to username
    std::map<std::string, Pending> pending_;
    std::map<std::string, std::string> issued_;  // compact JWT to username
    std::set<std::string> refusedAtResource_;
    std::map<std::pair<std::string, std::string>, std::deque<HTTPTestAnswer>> scripted_;
    std::vector<std::string> resentFactors_;
    std::vector<std::string> challengedContacts_;
    std::vector<std::optional<std::string>> resourceTokens_;
    std::string code_ = "123456";
    std::optional<std::int64_t> now_;
    int serial_ = 0;
    // Last, so it stops and joins its threads before the state they answer from goes.
    HTTPTestServer server_;
};

}  // namespace Testing
