/*
 * Checks a text field that keeps its own proxy installed as delegate and passes delegate calls on
 * to an inner and an outer delegate. Recording delegates share one log per test, so the order of
 * calls across both can be compared as a single list. A table of the delegate methods drives the
 * tests that call the proxy directly, while others go through simulated user actions on the field.
 * The proxy refers to both delegates weakly, so a test has to hold them for as long as they should
 * answer.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Platform/UIKit/Text/TextInputActions.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/SemanticText/ScalableFontTheme.hpp"
#include "SiltraKit/Sources/Siltra/TextField/TextField.hpp"
#include "testing/RecordingTextFieldDelegate.hpp"
#include "testing/ScreenWindow.hpp"

namespace {

using SiltraKit::SiltraTextStyle;
using SiltraKit::TextField;
using SiltraKit::TextFieldDelegateProxy;
using SiltraKit::themedFont;
using Testing::RecordingTextFieldDelegate;
using Log = RecordingTextFieldDelegate::Log;
using UIKit::UITextField;

TEST(TextField, startsBorderlessWithTheHighlightCaretTheH4FontAndItsProxy) {
    auto field = TextField::create();
    EXPECT_EQ(field->borderStyle(), UITextField::BorderStyle::none);
    EXPECT_EQ(field->tintColor(), SiltraKit::SiltraAsset::Color::Content::highlight().color());
    EXPECT_EQ(field->fontStyle(), "h4");
    EXPECT_EQ(field->font(), themedFont(SiltraTextStyle::h4()));
    EXPECT_EQ(field->delegate(), field->proxy());
    EXPECT_TRUE(field->proxy()->inner.expired());
    EXPECT_TRUE(field->proxy()->outer.expired());
}

TEST(TextField, theStyleIsMatchedWithoutCaseAndUnknownNamesGiveH4) {
    auto field = TextField::create();
    field->setFontStyle("BODY");
    EXPECT_EQ(field->font(), themedFont(SiltraTextStyle::body()));
    // The border is changed first so that the next style assignment is seen to put it back to
    // none, even when the style name is unknown.
    field->setBorderStyle(UITextField::BorderStyle::roundedRect);
    field->setFontStyle("no such style");
    EXPECT_EQ(field->font(), themedFont(SiltraTextStyle::h4()));
    EXPECT_EQ(field->borderStyle(), UITextField::BorderStyle::none);
}

TEST(TextField, anAssignedDelegateBecomesTheOuterOneAndNilKeepsIt) {
    auto field = TextField::create();
    auto log = std::make_shared<Log>();
    auto outer = RecordingTextFieldDelegate::create("outer", log);
    field->setDelegate(outer);
    EXPECT_EQ(field->delegate(), field->proxy());
    EXPECT_EQ(field->proxy()->outer.lock(), outer);
    // Passing null neither uninstalls the proxy nor clears the outer delegate set before it.
    field->setDelegate(nullptr);
    EXPECT_EQ(field->delegate(), field->proxy());
    EXPECT_EQ(field->proxy()->outer.lock(), outer);
    // Applying a style sets up the field's look again, and that must not disturb the delegates.
    field->setFontStyle("body");
    EXPECT_EQ(field->proxy()->outer.lock(), outer);
}

TEST(TextField, anotherFieldsProxyStaysInstalled) {
    auto a = TextField::create();
    auto b = TextField::create();
    auto log = std::make_shared<Log>();
    auto outer = RecordingTextFieldDelegate::create("a", log);
    a->setDelegate(outer);
    // A proxy that belongs to another field is installed as it is, not wrapped as the outer
    // delegate of b's own proxy. Return in b therefore travels through a's proxy to a's outer
    // delegate, and is logged once.
    b->setDelegate(a->delegate());
    EXPECT_EQ(b->delegate(), a->proxy());
    UIKit::UserActions::tapReturn(b);
    EXPECT_EQ(*log, (Log{"a.shouldReturn"}));
}

// One row per delegate method: how it is sent, and what the recording delegates write.
struct Forwarded {
    const char* name;
    // Notices wrap their return value in an optional to share this signature with the questions;
    // their result is not compared.
    std::function<std::optional<bool>(TextFieldDelegateProxy&, UITextField&)> send;
    // The log entry without the delegate's name; a test puts "inner." or "outer." in front of it.
    const char* entry;
    const char* question;  // null for a notice
};

const std::vector<Forwarded>& forwardedMethods() {
    using Reason = UITextField::DidEndEditingReason;
    static const std::vector<Forwarded> methods{
        {"shouldBegin", [](auto& p, auto& f) { return p.textFieldShouldBeginEditing(f); }, "shouldBegin",
         "shouldBegin"},
        {"didBegin", [](auto& p, auto& f) { return std::optional(p.textFieldDidBeginEditing(f)); }, "didBegin",
         nullptr},
        {"shouldEnd", [](auto& p, auto& f) { return p.textFieldShouldEndEditing(f); }, "shouldEnd", "shouldEnd"},
        {"didEnd", [](auto& p, auto& f) { return std::optional(p.textFieldDidEndEditing(f)); }, "didEnd", nullptr},
        {"didEnd reason",
         [](auto& p, auto& f) { return std::optional(p.textFieldDidEndEditing(f, Reason::committed)); },
         "didEnd reason", nullptr},
        {"shouldChange",
         [](auto& p, auto& f) {
             // The range and the text show up in the entry as "1+2 x", so a match also proves that
             // the arguments arrive unchanged. The key for the answer is the bare method name.
             return p.textField(f, {1, 2}, "x");
         },
         "shouldChange 1+2 x", "shouldChange"},
        {"didChangeSelection", [](auto& p, auto& f) { return std::optional(p.textFieldDidChangeSelection(f)); },
         "didChangeSelection", nullptr},
        {"shouldClear", [](auto& p, auto& f) { return p.textFieldShouldClear(f); }, "shouldClear", "shouldClear"},
        {"shouldReturn", [](auto& p, auto& f) { return p.textFieldShouldReturn(f); }, "shouldReturn", "shouldReturn"},
    };
    return methods;
}

TEST(TextFieldDelegateProxy, asksInnerThenOuterAlwaysAndCombinesWithAnd) {
    struct Answers {
        std::optional<bool> inner;
        std::optional<bool> outer;
        bool result;
    };
    // An empty answer drops out of the AND, so none with true gives true, and two empty answers
    // give true as well. In the rows where inner says false, outer must still appear in the log,
    // which rules out stopping at the first refusal.
    const std::vector<Answers> answers{{true, true, true},         {false, true, false},
                                       {true, false, false},       {false, false, false},
                                       {std::nullopt, true, true}, {std::nullopt, std::nullopt, true}};
    for (const auto& method : forwardedMethods()) {
        for (const auto& answer : answers) {
            // A fresh field and log for each combination keep entries of an earlier row out of the
            // comparison.
            auto field = TextField::create();
            auto log = std::make_shared<Log>();
            auto inner = RecordingTextFieldDelegate::create("inner", log);
            auto outer = RecordingTextFieldDelegate::create("outer", log);
            if (method.question) {
                inner->answers[method.question] = answer.inner;
                outer->answers[method.question] = answer.outer;
            }
            field->setInnerDelegate(inner);
            field->setDelegate(outer);
            auto result = method.send(*field->proxy(), *field);
            EXPECT_EQ(*log, (Log{std::string("inner.") + method.entry, std::string("outer.") + method.entry}))
                << method.name;
            if (method.question) {
                // The result is an optional, so an empty one would fail here too: a question has
                // to come back with a definite answer.
                EXPECT_EQ(result, answer.result) << method.name;
            }
        }
    }
}

TEST(TextFieldDelegateProxy, absentReleasedAndDoubleDelegates) {
    for (const auto& method : forwardedMethods()) {
        auto field = TextField::create();
        auto log = std::make_shared<Log>();
        // Neither set: every question is answered yes.
        if (method.question) {
            EXPECT_EQ(method.send(*field->proxy(), *field), true) << method.name;
        }
        // Released: neither called nor counted.
        {
            auto gone = RecordingTextFieldDelegate::create("gone", log);
            // The answer is no, so a released delegate that was still counted would turn the
            // result from true to false.
            if (method.question) gone->answers[method.question] = false;
            field->setInnerDelegate(gone);
        }
        if (method.question) {
            EXPECT_EQ(method.send(*field->proxy(), *field), true) << method.name;
        }
        EXPECT_TRUE(log->empty()) << method.name;
        // The same object in both places hears the call twice.
        auto both = RecordingTextFieldDelegate::create("both", log);
        // The proxy does not compare its two delegates, so one object in both places gives two log
        // entries.
        field->setInnerDelegate(both);
        field->setDelegate(both);
        method.send(*field->proxy(), *field);
        EXPECT_EQ(log->size(), 2u) << method.name;
    }
}

TEST(TextFieldDelegateProxy, endOfEditingReachesOnlyDelegatesWithTheReasonForm) {
    auto field = TextField::create();
    auto window = Testing::showInWindow(field);
    auto log = std::make_shared<Log>();
    // The false makes a recording delegate without the reason form. It is still asked shouldEnd,
    // but hears nothing of the end itself: the proxy does not fall back to the form without a
    // reason.
    auto inner = RecordingTextFieldDelegate::create("inner", log, false);
    auto outer = RecordingTextFieldDelegate::create("outer", log);
    field->setInnerDelegate(inner);
    field->setDelegate(outer);
    ASSERT_TRUE(UIKit::UserActions::focus(field));
    // Focusing has already logged the calls that begin editing; they are dropped so that the list
    // below holds just the end.
    log->clear();
    EXPECT_TRUE(field->resignFirstResponder());
    EXPECT_EQ(*log, (Log{"inner.shouldEnd", "outer.shouldEnd", "outer.didEnd reason"}));
}

TEST(TextFieldDelegateProxy, aRefusalByTheInnerDelegateStopsTheUsersEdit) {
    auto field = TextField::create();
    auto window = Testing::showInWindow(field);
    auto log = std::make_shared<Log>();
    auto inner = RecordingTextFieldDelegate::create("inner", log);
    // With no outer delegate set, this one refusal decides the result, and the typed "a" must not
    // reach the text.
    inner->answers["shouldChange"] = false;
    field->setInnerDelegate(inner);
    ASSERT_TRUE(UIKit::UserActions::focus(field));
    EXPECT_FALSE(UIKit::UserActions::type(field, "a"));
    EXPECT_EQ(field->text(), "");
    field->resignFirstResponder();
}

}  // namespace
