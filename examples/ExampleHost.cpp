/*
 * Runs a command-line sign-in as a chain of prompts and state changes. start() picks signing out,
 * renewing or signing in; after that each prompt's answer calls the session, and the session's
 * next state, delivered to authenticationDidChangeState(), picks the next prompt or ends the run.
 * phase_, requestingCode_ and inputEnded_ carry what the state alone does not tell: why the
 * session is signed out, which request an error belongs to, and whether the input ran out. They
 * have to be set before the session call whose outcome they explain. Each path ends in finish(),
 * which stops the main queue.
 */
#include "examples/ExampleHost.hpp"

#include <iostream>

#include "Platform/Dispatch/MainQueue.hpp"
#include "examples/FailureText.hpp"

using TevoKit::OrvaneAuthentication;

std::string ExampleHost::failed(const Base::AnyError& error) const {
    TEVOKIT_LOG(logger_, default_, error, "ExampleHost", "The identity service call failed: {}",
                TevoKit::Logger::Message::Value::public_(error.description()));
    return FailureText::reason(error, service_);
}

void ExampleHost::start(const std::shared_ptr<OrvaneAuthentication>& session, bool signOut) {
    session_ = session;
    auto state = session->state();
    if (signOut) {
        // With no token there is nothing to sign out of, so the run ends here with success instead
        // of waiting for a state change.
        if (!state.token()) {
            std::cout << "Nobody is signed in: nothing was kept." << std::endl;
            finish(0);
            return;
        }
        // Set before the call, so that signedOut() reports a finished sign-out and not a cancelled
        // sign-in.
        phase_ = Phase::signingOut;
        session->signOut();
        return;
    }
    if (!state.token()) {
        askUsername();
        return;
    }
    std::cout << "Renewing the sign-in of " << state.token()->infotoken.value().username << " kept from an earlier run"
              << std::endl;
    phase_ = Phase::renewing;
    waiting_.begin();
    session->sendHeartbeat([this](const Base::Result<TevoKit::SSOToken>& result) {
        waiting_.end();
        // Nothing to do on success: the run is finished by the signedIn case of
        // authenticationDidChangeState().
        if (result.isSuccess()) return;
        auto session = session_.lock();
        // The renewal is over, so a later signed-out state must count as the outcome of a fresh
        // sign-in.
        phase_ = Phase::signingIn;
        // Signed out means the kept token was refused, and the user is asked to sign in again. In
        // any other state the renewal failed without ending the sign-in, so the host gives up with
        // exit code 1.
        if (session && session->state().kind() == State::Kind::signedOut) {
            askUsername();
        } else {
            std::cout << "Could not renew the kept sign-in: " << failed(*result.error()) << std::endl;
            finish(1);
        }
    });
}

void ExampleHost::authenticationDidChangeState(OrvaneAuthentication& session) {
    // Any change of state answers the pending call, so the waiting notice ends before anything is
    // printed.
    waiting_.end();
    auto state = session.state();
    switch (state.kind()) {
        case State::Kind::secondFactor: {
            auto step = *state.secondFactorStep();
            // An error in this state means the last code failed while the step is still open, so
            // the same step is asked again.
            if (state.error()) {
                std::cout << "The code was refused: " << failed(*state.error()) << std::endl;
            } else if (step.factor().type() == TevoKit::Factor::Kind::sms()) {
                std::cout << "A code was sent to " << step.factor().displayName() << std::endl;
            } else {
                std::cout << "Enter the code of " << step.factor().displayName() << std::endl;
            }
            askCode(step);
            break;
        }
        case State::Kind::verificationRequired: {
            auto step = *state.verificationStep();
            // An error here can belong to two requests. If it came from asking for a code, the
            // user picks a contact again; if it came from submitting one, only the code is asked
            // again. Without an error the step has just begun and starts with the contacts.
            if (!state.error() || requestingCode_) {
                if (state.error()) std::cout << "No code could be sent: " << failed(*state.error()) << std::endl;
                askContact(step);
            } else {
                std::cout << "The code was refused: " << failed(*state.error()) << std::endl;
                askVerificationCode(step);
            }
            break;
        }
        case State::Kind::signedIn:
            std::cout << "Signed in as " << state.token()->infotoken.value().username << std::endl;
            // During a sign-out this state must not end the run; signedOut() does that.
            if (phase_ != Phase::signingOut) finish(0);
            break;
        case State::Kind::signedOut:
            signedOut(state);
            break;
        case State::Kind::refresh:
            break;
    }
}

void ExampleHost::signedOut(const State& state) {
    if (phase_ == Phase::signingOut) {
        std::cout << "Signed out: the kept sign-in is removed." << std::endl;
        finish(0);
        return;
    }
    if (phase_ == Phase::renewing) {
        std::cout << "The kept sign-in was refused: " << failed(*state.error()) << std::endl;
        return;  // the heartbeat's completion signs in afresh
    }
    if (state.error()) {
        // Called for its log entry only; the line for the user is built by signInFailed().
        failed(*state.error());
        std::cout << FailureText::signInFailed(*state.error(), service_) << std::endl;
    } else {
        std::cout << "Sign-in cancelled" << std::endl;
    }
    // Signed out without an error gives 0, unless the input ended at a prompt: then the sign-in
    // could not be completed and the exit code is 1.
    finish(state.error() || inputEnded_ ? 1 : 0);
}

void ExampleHost::askUsername() {
    // A name given on the command line skips the prompt.
    if (username_) {
        askPassword(*username_);
        return;
    }
    prompter_.ask("Username: ", Prompter::Kind::plain, demo_ ? std::optional(demo_->username) : std::nullopt,
                  [this](std::optional<std::string> username) {
                      if (!username) {
                          std::cout << "No username given" << std::endl;
                          finish(1);
                          return;
                      }
                      askPassword(*username);
                  });
}

void ExampleHost::askPassword(const std::string& username) {
    prompter_.ask("Password: ", Prompter::Kind::password, demo_ ? std::optional(demo_->password) : std::nullopt,
                  [this, username](std::optional<std::string> password) {
                      // The session is held weakly and may be gone by the time the answer arrives;
                      // that ends the run like a missing password.
                      auto session = session_.lock();
                      if (!password || !session) {
                          std::cout << "No password given" << std::endl;
                          finish(1);
                          return;
                      }
                      waiting_.begin();
                      session->signIn(TevoKit::SignInStrategy::username(username, *password));
                  });
}

std::optional<std::string> ExampleHost::demoCode() const {
    return demo_ ? std::optional(demo_->code) : std::nullopt;
}

void ExampleHost::askCode(const OrvaneAuthentication::SecondFactor& step) {
    // The step is captured by value, because the caller's copy is gone when the answer comes.
    prompter_.ask("Code: ", Prompter::Kind::code, demoCode(), [this, step](std::optional<std::string> code) {
        if (!code) {
            // Set before cancelling, since the signed-out state that follows reads it to choose
            // the exit code.
            inputEnded_ = true;
            step.cancel();
            return;
        }
        waiting_.begin();
        step.submit(*code);
    });
}

void ExampleHost::askContact(const OrvaneAuthentication::TACVerification& step) {
    // Without contacts no code can ever be requested, so the step is cancelled and the run counts
    // as failed.
    if (step.contacts().empty()) {
        std::cout << "The account has no contact to verify" << std::endl;
        inputEnded_ = true;
        step.cancel();
        return;
    }
    std::cout << "Verify one of your contacts:" << std::endl;
    for (std::size_t index = 0; index < step.contacts().size(); ++index) {
        std::cout << "  " << index + 1 << ". " << step.contacts()[index].info() << std::endl;
    }
    prompter_.ask("Send a code to ", Prompter::Kind::plain, "1", [this, step](std::optional<std::string> choice) {
        if (!choice) {
            inputEnded_ = true;
            step.cancel();
            return;
        }
        // Zero stands for "not a number": when stoul throws, index keeps it and the range check
        // below refuses it. The list is shown from 1, so the answer "2" picks contacts()[1].
        std::size_t index = 0;
        try {
            index = std::stoul(*choice);
        } catch (const std::exception&) {
        }
        if (index < 1 || index > step.contacts().size()) {
            std::cout << "No such contact" << std::endl;
            askContact(step);
            return;
        }
        const auto& contact = step.contacts()[index - 1];
        // Marks that the next error is about sending the code, not about the code itself;
        // askVerificationCode() clears it once a code is entered.
        requestingCode_ = true;
        waiting_.begin();
        step.request(contact.id());
        std::cout << "A code was sent to " << contact.info() << std::endl;
        askVerificationCode(step);
    });
}

void ExampleHost::askVerificationCode(const OrvaneAuthentication::TACVerification& step) {
    prompter_.ask("Code: ", Prompter::Kind::code, demoCode(), [this, step](std::optional<std::string> code) {
        if (!code) {
            inputEnded_ = true;
            step.cancel();
            return;
        }
        // From here an error means that the submitted code was refused.
        requestingCode_ = false;
        waiting_.begin();
        step.submit(*code);
    });
}

void ExampleHost::finish(int exitCode) {
    // Stored before the queue stops, so that exitCode() holds the result when the queue's run
    // returns.
    exitCode_ = exitCode;
    Dispatch::MainQueue::stop();
}
