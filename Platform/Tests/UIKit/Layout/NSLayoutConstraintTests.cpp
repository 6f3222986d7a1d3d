/*
 * Checks layout constraints from creation to activation, through anchors and through the visual
 * format language. Constraints are rendered as short text and compared with expected lines, so one
 * string covers items, attributes, relation, multiplier, constant and priority. A fixture supplies
 * a small view tree and the name map that serves both the format parser and the renderer. Misuse
 * is expected to end the process, so those cases run as death tests that match the message, some
 * down to the caret under the fault.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace {

using UIKit::NSLayoutAttribute;
using UIKit::NSLayoutConstraint;
using UIKit::NSLayoutFormatOptions;
using UIKit::NSLayoutRelation;
using UIKit::UIView;
using Attribute = NSLayoutAttribute;
using Relation = NSLayoutRelation;

// A constraint as text: "a.leading == b.leading + 8 @750".
std::string describe(const NSLayoutConstraint& c, const std::map<std::string, std::shared_ptr<UIView>>& names) {
    auto name = [&](const std::shared_ptr<Foundation::NSObject>& item) -> std::string {
        for (const auto& [key, view] : names)
            if (view == item) return key;
        // An item missing from the map reads "?", and no item at all reads as an empty name.
        return item ? "?" : "";
    };
    auto attribute = [](Attribute a) {
        // Indexed by the enumerator's numeric value, so the order must match NSLayoutAttribute;
        // adding or reordering attributes there means changing this list too.
        static const char* names[] = {"none",     "left",  "right",  "top",     "bottom", "leading",
                                      "trailing", "width", "height", "centerX", "centerY"};
        return std::string(names[static_cast<int>(a)]);
    };
    std::string relation = c.relation() == Relation::equal             ? "=="
                           : c.relation() == Relation::lessThanOrEqual ? "<="
                                                                       : ">=";
    std::string text = name(c.firstItem()) + "." + attribute(c.firstAttribute()) + " " + relation + " ";
    // Without a second item the constant is the whole right side, as in "a.height >= 20", and the
    // multiplier is left out.
    if (c.secondItem()) {
        text += name(c.secondItem()) + "." + attribute(c.secondAttribute());
        // std::to_string prints six decimals, which is why a multiplier of 0.5 is expected as
        // "0.500000".
        if (c.multiplier() != 1) text += " * " + std::to_string(c.multiplier());
        // The cast cuts toward zero and the plus sign is fixed, so -8.5 reads "+ -8". Expected
        // strings therefore show whole points only.
        if (c.constant() != 0) text += " + " + std::to_string(static_cast<int>(c.constant()));
    } else {
        text += std::to_string(static_cast<int>(c.constant()));
    }
    // Required is the unmarked case: a format that spells out @1000 gives text with no priority
    // suffix.
    if (c.priority() != UIKit::UILayoutPriority::required())
        text += " @" + std::to_string(static_cast<int>(c.priority().rawValue));
    return text;
}

class NSLayoutConstraintTest : public testing::Test {
protected:
    // Builds root with children a and b, and inner inside a. The default member initializers have
    // already created the views when this body runs.
    NSLayoutConstraintTest() {
        for (const auto& view : {a, b}) root->addSubview(view);
        a->addSubview(inner);
        views = {{"root", root}, {"a", a}, {"b", b}, {"inner", inner}};
    }
    // Returns one line per constraint in the order the parser produced them; the tests compare
    // whole vectors, so that order is part of what they check.
    std::vector<std::string> format(const std::string& text, std::map<std::string, double> metrics = {},
                                    NSLayoutFormatOptions options = {}) {
        std::vector<std::string> lines;
        for (const auto& c : NSLayoutConstraint::constraints(text, options, metrics, views))
            lines.push_back(describe(*c, views));
        return lines;
    }

    std::shared_ptr<UIView> root = UIView::create(), a = UIView::create(), b = UIView::create(),
                            inner = UIView::create();
    std::map<std::string, std::shared_ptr<UIView>> views;
};

TEST_F(NSLayoutConstraintTest, anchorsMakeInactiveConstraintsOfTheirAttributes) {
    auto c = a->leftAnchor().constraintEqualTo(root->leftAnchor(), 4);
    // An anchor only makes the constraint; it takes effect once activated.
    EXPECT_FALSE(c->isActive());
    EXPECT_EQ(describe(*c, views), "a.left == root.left + 4");
    EXPECT_EQ(describe(*b->trailingAnchor().constraintLessThanOrEqualTo(root->trailingAnchor()), views),
              "b.trailing <= root.trailing");
    EXPECT_EQ(describe(*a->heightAnchor().constraintGreaterThanOrEqualToConstant(20), views), "a.height >= 20");
    EXPECT_EQ(describe(*a->widthAnchor().constraintEqualToMultiplier(b->heightAnchor(), 0.5, 3), views),
              "a.width == b.height * 0.500000 + 3");
    EXPECT_EQ(describe(*a->centerXAnchor().constraintEqualTo(b->centerXAnchor()), views), "a.centerX == b.centerX");
}

TEST_F(NSLayoutConstraintTest, anActiveConstraintIsHeldByTheNearestCommonAncestor) {
    auto between = inner->topAnchor().constraintEqualTo(b->bottomAnchor());
    auto height = inner->heightAnchor().constraintEqualToConstant(10);
    auto toParent = inner->bottomAnchor().constraintEqualTo(a->bottomAnchor());
    NSLayoutConstraint::activate({between, height, toParent});
    // inner and b meet only at root, so root holds that constraint. A constraint on one view is
    // held by that view, and one between inner and its parent a is held by a, since a view counts
    // as its own ancestor here.
    EXPECT_EQ(root->constraints(), std::vector{between});
    EXPECT_EQ(inner->constraints(), std::vector{height});
    EXPECT_EQ(a->constraints(), std::vector{toParent});

    NSLayoutConstraint::deactivate({height});
    EXPECT_TRUE(inner->constraints().empty());
    EXPECT_FALSE(height->isActive());

    // Both constraints go although neither was held by inner itself: root held one and a the
    // other.
    inner->removeFromSuperview();  // constraints reaching a removed view go
    EXPECT_FALSE(between->isActive());
    EXPECT_FALSE(toParent->isActive());
    EXPECT_TRUE(root->constraints().empty());
}

TEST_F(NSLayoutConstraintTest, visualFormatsOfTheLibraries) {
    struct Case {
        std::string format;
        std::vector<std::string> constraints;
    };
    // Size constraints come before the spacing that leads to their view. The closing edge is
    // written from the superview, as in "root.trailing == a.trailing + 16", which keeps its
    // constant positive. A bare "-" stands for 8 between views and 20 against the superview, and a
    // format without "H:" or "V:" is horizontal.
    for (const auto& c : std::vector<Case>{
             {"H:|[a]|", {"a.leading == root.leading", "root.trailing == a.trailing"}},
             {"V:|[a]|", {"a.top == root.top", "root.bottom == a.bottom"}},
             {"H:|-16@750-[a]-16@750-|",
              {"a.leading == root.leading + 16 @750", "root.trailing == a.trailing + 16 @750"}},
             {"V:|-2@750-[a]-16@750-|", {"a.top == root.top + 2 @750", "root.bottom == a.bottom + 16 @750"}},
             {"V:|-0@750-[a(86@750)]-0@750-|",
              {"a.height == 86 @750", "a.top == root.top @750", "root.bottom == a.bottom @750"}},
             {"V:|-16@1000-[a(20@750)]", {"a.height == 20 @750", "a.top == root.top + 16"}},
             {"H:[a(22@1000)]", {"a.width == 22"}},
             {"V:[a(>=20@750)]", {"a.height >= 20 @750"}},
             {"H:[a(>=10,<=50)]", {"a.width >= 10", "a.width <= 50"}},
             {"H:[a]-[b(==a)]", {"b.width == a.width", "b.leading == a.trailing + 8"}},
             {"H:|-[a]-(>=side@500)-[b]-|",
              {"a.leading == root.leading + 20", "b.leading >= a.trailing + 12 @500",
               "root.trailing == b.trailing + 20"}},
             {"[a][b]", {"b.leading == a.trailing"}},
         }) {
        // The metric "side" is supplied to every case, though only the format that names it uses
        // it; there ">=side@500" becomes ">= ... + 12 @500".
        EXPECT_EQ(format(c.format, {{"side", 12}}), c.constraints) << c.format;
    }
}

TEST_F(NSLayoutConstraintTest, formatOptionsAlignEveryViewOfTheFormat) {
    // The alignment comes after the constraints of the format itself, and across its direction: a
    // horizontal row is aligned on centerY.
    EXPECT_EQ(format("H:[a][b]", {}, NSLayoutFormatOptions::alignAllCenterY),
              (std::vector<std::string>{"b.leading == a.trailing", "a.centerY == b.centerY"}));
}

TEST_F(NSLayoutConstraintTest, layoutPrioritiesAndHugging) {
    a->setContentHuggingPriority(UIKit::UILayoutPriority::defaultHigh(), NSLayoutConstraint::Axis::vertical);
    EXPECT_EQ(a->contentHuggingPriority(NSLayoutConstraint::Axis::vertical), 750);
    // Priorities are kept per axis, so setting the vertical one leaves the horizontal one at 250.
    EXPECT_EQ(a->contentHuggingPriority(NSLayoutConstraint::Axis::horizontal), 250);
    a->setContentCompressionResistancePriority(1000, NSLayoutConstraint::Axis::horizontal);
    EXPECT_EQ(a->contentCompressionResistancePriority(NSLayoutConstraint::Axis::horizontal),
              UIKit::UILayoutPriority::required());
}

using NSLayoutConstraintDeathTest = NSLayoutConstraintTest;

TEST_F(NSLayoutConstraintDeathTest, aSuperviewBarWithoutSuperviewAndBadFormatsStopTheProcess) {
    // In this style the child process runs the test binary anew up to the death statement instead
    // of carrying on from a fork, which suits processes that may have several threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // root is in the views map but has no superview for the bars to refer to.
    EXPECT_DEATH(format("H:|[root]|"), "because the related view doesn't have a superview");
    EXPECT_DEATH(format("H:|[nobody]|"), "\"nobody\" is not a key in the views dictionary");
    // No metrics are passed, so a name inside a gap has nothing to resolve to.
    EXPECT_DEATH(format("H:|-(==x)-[a]"), "\"x\" is not a key in the metrics");
    EXPECT_DEATH(format("H:[a"), "Unable to parse constraint format");
    // Never added to the tree, so no view exists that could hold a constraint between it and a.
    auto lone = UIView::create();
    EXPECT_DEATH(a->topAnchor().constraintEqualTo(lone->topAnchor())->setActive(true), "no common ancestor");
}

TEST_F(NSLayoutConstraintTest, constantsAreDecimalsAndPrioritiesLieBetweenOneAndAThousand) {
    // Accepts both ends of the priority range, 1 and 1000, and decimals with a sign or without a
    // leading zero. The text drops fractions, so .5 reads 0 and -8.5 reads -8.
    EXPECT_EQ(format("H:|-(-8.5@1)-[a(.5@1000)]"),
              (std::vector<std::string>{"a.width == 0", "a.leading == root.leading + -8 @1"}));
}

struct BadFormat {
    std::string name;
    std::string format;
    std::string message;  // the reason, then the format, then the caret under the fault
};

// GoogleTest finds this through the parameter's namespace and prints the case name in its output
// instead of a generic dump of the struct.
void PrintTo(const BadFormat& value, std::ostream* out) {
    *out << value.name;
}

// Joins the fixture with the parameter interface, so the parameterized test can use the views and
// format. GoogleTest runs suites whose names end in DeathTest ahead of the others.
class NSLayoutConstraintFormatDeathTest : public NSLayoutConstraintTest,
                                          public testing::WithParamInterface<BadFormat> {};

TEST_P(NSLayoutConstraintFormatDeathTest, stopsWithTheReasonAndACaret) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Present but null, so the parser has to tell an empty entry from a missing key; the two have
    // different messages.
    views["none"] = nullptr;
    // HasSubstr compares literally. A plain string would be taken as a regular expression, in
    // which the brackets, bars and carets of these messages have a special meaning.
    EXPECT_DEATH(format(GetParam().format),
                 testing::HasSubstr("Unable to parse constraint format: " + GetParam().message));
}

// Both reasons end in a newline because the format is printed on the next line, with the caret
// line below it.
const std::string notDecimal = "expected a finite decimal number\n";
const std::string badPriority = "a priority must lie between 1 and 1000\n";
// The caret's column counts from the start of the format. For a bad number or priority it marks
// the first character: in "H:[a(10@-5)]" eight spaces put it under the minus. For a null view it
// stands just past the name, under the closing bracket. "-inf" is read as a number because of its
// sign, while "nan" is looked up as a key. 400 nines exceed the range of a double. Cases without a
// caret in their message check the reason alone.
INSTANTIATE_TEST_SUITE_P(
    NSLayoutConstraint, NSLayoutConstraintFormatDeathTest,
    testing::Values(
        BadFormat{"nullView", "H:[none]", "the views dictionary holds no view for \"none\"\nH:[none]\n       ^"},
        BadFormat{"nullViewInAPredicate", "H:[a(==none)]", "the views dictionary holds no view for \"none\""},
        BadFormat{"negativeInfinity", "H:|-(-inf)-[a]", notDecimal + "H:|-(-inf)-[a]\n     ^"},
        BadFormat{"exponent", "H:|-1e999-[a]", notDecimal + "H:|-1e999-[a]\n    ^"},
        BadFormat{"hexadecimal", "H:|-0x10-[a]", notDecimal + "H:|-0x10-[a]\n    ^"},
        BadFormat{"tooLarge", "H:|-" + std::string(400, '9') + "-[a]", notDecimal},
        BadFormat{"notANumber", "H:|-(nan)-[a]", "\"nan\" is not a key"},
        BadFormat{"negativePriority", "H:[a(10@-5)]", badPriority + "H:[a(10@-5)]\n        ^"},
        BadFormat{"priorityAboveAThousand", "H:[a(10@5000)]", badPriority + "H:[a(10@5000)]\n        ^"},
        BadFormat{"zeroPriority", "H:[a(10@0)]", badPriority}),
    [](const auto& info) { return info.param.name; });

}  // namespace
