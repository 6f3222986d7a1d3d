/*
 * Checks the helper that looks up a view by its accessibility identifier, both in its plain form
 * and in the form that also asks for a class.
 */
#include <gtest/gtest.h>

#include "Platform/UIKit/Controls/UIButton.hpp"
#include "Platform/UIKit/Views/UIView.hpp"
#include "testing/ViewSearch.hpp"

namespace {

using UIKit::UIView;

TEST(ViewSearch, findsTheFirstMatchDepthFirstInSubviewOrder) {
    auto root = UIView::create();
    auto branch = UIView::create();
    auto deep = UIView::create();
    auto shallowLater = UIView::create();
    deep->setAccessibilityIdentifier("target");
    shallowLater->setAccessibilityIdentifier("target");
    branch->addSubview(deep);
    root->addSubview(branch);
    root->addSubview(shallowLater);

    // deep lies a level lower than shallowLater, but branch comes first and is searched to the
    // bottom before its sibling.
    EXPECT_EQ(Testing::findView(root, "target"), deep);
    root->setAccessibilityIdentifier("target");
    EXPECT_EQ(Testing::findView(root, "target"), root);
    EXPECT_EQ(Testing::findView(root, "missing"), nullptr);
}

TEST(ViewSearch, theTypedFormGivesNoneForAnotherClass) {
    auto root = UIView::create();
    auto button = UIKit::UIButton::create();
    button->setAccessibilityIdentifier("go");
    root->addSubview(button);
    EXPECT_EQ(Testing::findView<UIKit::UIButton>(root, "go"), button);
    // A UIButton is a UIControl, so asking for the base class finds it too.
    EXPECT_EQ(Testing::findView<UIKit::UIControl>(root, "go"), button);
    root->setAccessibilityIdentifier("root");
    // The identifier matches root, but root is a plain UIView.
    EXPECT_EQ(Testing::findView<UIKit::UIButton>(root, "root"), nullptr);
}

}  // namespace
