#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UIKit/Text/UITextField.hpp"

namespace Testing {

// A text-field delegate that writes every call to a log shared with others, as "<name>.shouldBegin",
// "<name>.didEnd reason", "<name>.shouldChange 2+1 x" (range location+length, replacement) and so on,
// and answers each question as told (none: not implemented). It implements the reason form of
// did-end only when asked to.
class RecordingTextFieldDelegate : public UIKit::UITextFieldDelegate {
public:
    using Log = std::vector<std::string>;

    static std::shared_ptr<RecordingTextFieldDelegate> create(std::string name, std::shared_ptr<Log> log,
                                                              bool implementsReason = true) {
        auto delegate = std::make_shared<RecordingTextFieldDelegate>();
        delegate->name = std::move(name);
        delegate->log = std::move(log);
        delegate->implementsReason = implementsReason;
        return delegate;
    }

    std::string name;
    std::shared_ptr<Log> log;
    bool implementsReason = true;
    // Answers by question: "shouldBegin", "shouldEnd", "shouldChange", "shouldClear", "shouldReturn".
    std::map<std::string, std::optional<bool>> answers;

    std::optional<bool> textFieldShouldBeginEditing(UIKit::UITextField&) override { return ask("shouldBegin"); }
    bool textFieldDidBeginEditing(UIKit::UITextField&) override { return tell("didBegin"); }
    std::optional<bool> textFieldShouldEndEditing(UIKit::UITextField&) override { return ask("shouldEnd"); }
    bool textFieldDidEndEditing(UIKit::UITextField&) override { return tell("didEnd"); }
    bool textFieldDidEndEditing(UIKit::UITextField&, DidEndEditingReason) override {
        return implementsReason && tell("didEnd reason");
    }
    std::optional<bool> textField(UIKit::UITextField&, Foundation::NSRange range, const std::string& text) override {
        log->push_back(name + ".shouldChange " + std::to_string(range.location) + "+" + std::to_string(range.length) +
                       " " + text);
        return answer("shouldChange");
    }
    bool textFieldDidChangeSelection(UIKit::UITextField&) override { return tell("didChangeSelection"); }
    std::optional<bool> textFieldShouldClear(UIKit::UITextField&) override { return ask("shouldClear"); }
    std::optional<bool> textFieldShouldReturn(UIKit::UITextField&) override { return ask("shouldReturn"); }

private:
    std::optional<bool> ask(const std::string& question) {
        log->push_back(name + "." + question);
        return answer(question);
    }
    std::optional<bool> answer(const std::string& question) const {
        auto found = answers.find(question);
        return found == answers.end() ? std::nullopt : found->second;
    }
    bool tell(const std::string& notice) {
        log->push_back(name + "." + notice);
        return true;
    }
};

// Counts the actions that a control sends for the events it listens to.
class ActionCounter : public Foundation::NSObject {
public:
    static std::shared_ptr<ActionCounter> listening(UIKit::UIControl& control, UIKit::UIControl::Event events) {
        auto counter = std::shared_ptr<ActionCounter>(new ActionCounter());
        control.addTarget(counter, UIKIT_ACTION(ActionCounter, sent), events);
        return counter;
    }
    void sent() { ++count; }

    int count = 0;
};

}  // namespace Testing
