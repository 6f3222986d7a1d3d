#pragma once

#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "TevoKit/TevoKit.hpp"
#include "examples/Prompter.hpp"
#include "examples/WaitingNotice.hpp"

// Drives the session as the person answers, and tells every change of its state in a user's words. Used on
// the main queue only: the session, its steps and this host are called there.
class ExampleHost final : public TevoKit::OrvaneAuthenticationDelegate {
public:
    // What an empty answer takes against the demo service.
    struct Demo {
        std::string username;
        std::string password;
        std::string code;
    };

    ExampleHost(Foundation::URL service, std::shared_ptr<TevoKit::Logger> logger, std::optional<Demo> demo,
                std::optional<std::string> username)
        : service_(std::move(service)),
          logger_(std::move(logger)),
          demo_(std::move(demo)),
          username_(std::move(username)) {}

    // Renews a kept sign-in, or signs in; with signOut, signs out. Stops the main queue when done.
    void start(const std::shared_ptr<TevoKit::OrvaneAuthentication>& session, bool signOut);
    int exitCode() const { return exitCode_; }

    void authenticationDidChangeState(TevoKit::OrvaneAuthentication& session) override;

private:
    enum class Phase { signingIn, renewing, signingOut };
    using State = TevoKit::OrvaneAuthentication::State;

    void askUsername();
    void askPassword(const std::string& username);
    void askCode(const TevoKit::OrvaneAuthentication::SecondFactor& step);
    void askContact(const TevoKit::OrvaneAuthentication::TACVerification& step);
    void askVerificationCode(const TevoKit::OrvaneAuthentication::TACVerification& step);
    void signedOut(const State& state);
    void finish(int exitCode);
    std::optional<std::string> demoCode() const;
    // Logs the error's details; returns what the user is told.
    std::string failed(const Base::AnyError& error) const;

    Foundation::URL service_;
    std::shared_ptr<TevoKit::Logger> logger_;
    std::weak_ptr<TevoKit::OrvaneAuthentication> session_;
    std::optional<Demo> demo_;
    std::optional<std::string> username_;
    Prompter prompter_;
    WaitingNotice waiting_{std::cout};
    Phase phase_ = Phase::signingIn;
    bool inputEnded_ = false;
    bool requestingCode_ = false;  // the last verification action asked for a code to be sent
    int exitCode_ = 0;
};
