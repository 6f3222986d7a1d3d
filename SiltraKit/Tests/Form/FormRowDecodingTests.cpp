/*
 * Builds each view class from a coder carrying one runtime attribute, reads that attribute back
 * from the view, then builds again with the coder set to fail and expects null. The rows hold what
 * differs between classes as callables, so one loop serves them all, and a new class needs just a
 * new row. Each row gets its own coder, so neither an attribute nor the failure flag reaches the
 * next row.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "SiltraKit/Sources/Siltra/Form/ButtonFormField.hpp"
#include "SiltraKit/Sources/Siltra/Form/CreatePasswordFormField.hpp"
#include "SiltraKit/Sources/Siltra/Form/CurrencyFormField.hpp"
#include "SiltraKit/Sources/Siltra/Form/SwitchFormField.hpp"
#include "SiltraKit/Sources/Siltra/Form/TextAreaFormField.hpp"
#include "SiltraKit/Sources/Siltra/SearchBar/SearchBar.hpp"
#include "SiltraKit/Sources/Siltra/TextField/CurrencyTextField.hpp"

namespace {

using namespace SiltraKit;

// One row per class made from an interface file: how it is made, an attribute the file may set, and
// what the made view reads for it.
struct Decoded {
    const char* name;
    // Each lambda returns a pointer to its own class, which converts to the base pointer here;
    // that lets unrelated create functions share one table.
    std::function<std::shared_ptr<UIKit::UIView>(const Foundation::NSCoder&)> create;
    const char* key;
    // std::any keeps the exact type it is given, so text rows wrap their literal in std::string; a
    // bare literal would be stored as a const char* and a cast to std::string would fail.
    std::any value;
    // Rows that need a class's own accessor cast the view by reference, so a view of the wrong
    // class throws std::bad_cast instead of quietly reading as false.
    std::function<bool(UIKit::UIView&)> holds;
};

TEST(FormRows, madeFromAnInterfaceFileTheyTakeTheirAttributesAndAFailingFileGivesNone) {
    const std::vector<Decoded> rows{
        {"TextField", [](auto& c) { return TextField::create(c); }, "fontStyle", std::string("body"),
         [](auto& v) { return dynamic_cast<TextField&>(v).fontStyle() == "body"; }},
        {"CurrencyTextField", [](auto& c) { return CurrencyTextField::create(c); }, "fontStyle", std::string("detail"),
         [](auto& v) { return dynamic_cast<TextField&>(v).fontStyle() == "detail"; }},
        {"FormField", [](auto& c) { return FormField::create(c); }, "labelText", std::string("Email"),
         [](auto& v) { return dynamic_cast<FormField&>(v).labelText() == "Email"; }},
        {"SimpleFormField", [](auto& c) { return SimpleFormField::create(c); }, "textFieldText", std::string("x"),
         [](auto& v) { return dynamic_cast<FormField&>(v).textFieldText() == "x"; }},
        {"CreatePasswordFormField", [](auto& c) { return CreatePasswordFormField::create(c); }, "isSecureTextEntry",
         true, [](auto& v) { return dynamic_cast<FormField&>(v).isSecureTextEntry(); }},
        {"CurrencyFormField", [](auto& c) { return CurrencyFormField::create(c); }, "labelText", std::string("Tip"),
         [](auto& v) { return dynamic_cast<FormField&>(v).labelText() == "Tip"; }},
        {"SearchBar", [](auto& c) { return SearchBar::create(c); }, "accessibilityIdentifier", std::string("search"),
         [](auto& v) { return v.accessibilityIdentifier() == "search"; }},
        {"TextArea", [](auto& c) { return TextArea::create(c); }, "placeholderText", std::string("Notes"),
         [](auto& v) { return dynamic_cast<TextArea&>(v).placeholderText() == "Notes"; }},
        {"TextAreaFormField", [](auto& c) { return TextAreaFormField::create(c); }, "textAreaText", std::string("body"),
         [](auto& v) { return dynamic_cast<TextAreaFormField&>(v).textAreaText() == "body"; }},
        {"ButtonFormField", [](auto& c) { return ButtonFormField::create(c); }, "isVertical", true,
         [](auto& v) { return dynamic_cast<ButtonFormField&>(v).isVertical(); }},
        {"SwitchFormField", [](auto& c) { return SwitchFormField::create(c); }, "isSmall", true,
         [](auto& v) { return dynamic_cast<SwitchFormField&>(v).isSmall(); }},
    };
    for (const auto& row : rows) {
        Foundation::NSCoder coder;
        coder.addRuntimeAttribute(row.key, row.value);
        auto view = row.create(coder);
        // Ends the whole test, not just this row, because the next line dereferences the view.
        ASSERT_TRUE(view) << row.name;
        EXPECT_TRUE(row.holds(*view)) << row.name;
        // The same coder is used again, so the failure flag is the one thing that differs from the
        // call that gave a view.
        coder.setFailsDecoding(true);
        EXPECT_EQ(row.create(coder), nullptr) << row.name;
    }
}

}  // namespace
