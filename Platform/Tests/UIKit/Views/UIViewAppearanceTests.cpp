/*
 * Checks the state a view carries: its tint, its geometry under a transform, its defaults, and the
 * values it takes from a coder or by key. Tint is looked up through the superviews, so those
 * checks depend on the order in which views are joined and colours set. Setting a value by key is
 * strict, and a wrong key or type ends the process, which the last test observes from outside.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace {

using UIKit::CGAffineTransform;
using UIKit::CGRect;
using UIKit::UIColor;
using UIKit::UIView;

// Counts the tint notifications a view receives. The constructor is private, so instances come
// from create, which passes them through finishCreating.
class TintRecordingView : public UIView {
public:
    static std::shared_ptr<TintRecordingView> create() { return finishCreating(new TintRecordingView()); }
    void tintColorDidChange() override { ++changes; }
    int changes = 0;

private:
    TintRecordingView() : UIView(CGRect::zero()) {}
};

TEST(UIViewAppearance, tintIsInheritedWhileUnset) {
    auto parent = UIView::create();
    auto child = TintRecordingView::create();
    EXPECT_EQ(child->tintColor(), UIColor::systemBlue());
    parent->setTintColor(UIColor::black());
    parent->addSubview(child);
    EXPECT_EQ(child->tintColor(), UIColor::black());
    // Joining a parent with another tint already counts as a change, although the child's own tint
    // was never set.
    EXPECT_EQ(child->changes, 1);
    child->setTintColor(UIColor::white());
    // The child now has a tint of its own, so the parent's change neither alters its colour nor
    // notifies it: the count of 2 comes from the child's own setter.
    parent->setTintColor(UIColor::clear());
    EXPECT_EQ(child->tintColor(), UIColor::white());
    EXPECT_EQ(child->changes, 2);
    // Clearing the child's tint uncovers the parent's present colour, not the one it had when the
    // child joined.
    child->setTintColor(std::nullopt);
    EXPECT_EQ(child->tintColor(), UIColor::clear());
}

TEST(UIViewAppearance, theFrameReportsTheTransformedBox) {
    auto view = UIView::create(CGRect(0, 0, 100, 40));
    // Scaling is about the centre, (50, 20). The box becomes 200 by 20, so its origin is (50 -
    // 100, 20 - 10) = (-50, 10), while the bounds stay as they were.
    view->setTransform(CGAffineTransform::scale(2, 0.5));
    EXPECT_EQ(view->frame(), CGRect(-50, 10, 200, 20));
    EXPECT_EQ(view->bounds(), CGRect(0, 0, 100, 40));
    // Setting the frame works back through the transform: 60 / 2 = 30 and 60 / 0.5 = 120. The
    // centre moves to (30, 30), so without the transform the frame starts at (30 - 15, 30 - 60) =
    // (15, -30).
    view->setFrame(CGRect(0, 0, 60, 60));
    EXPECT_EQ(view->bounds().size, (UIKit::CGSize{30, 120}));
    view->setTransform(CGAffineTransform::identity());
    EXPECT_EQ(view->frame(), CGRect(15, -30, 30, 120));
}

TEST(UIViewAppearance, layerBackedStateAndDefaults) {
    auto view = UIView::create();
    EXPECT_EQ(view->backgroundColor(), std::nullopt);
    EXPECT_TRUE(view->translatesAutoresizingMaskIntoConstraints());
    EXPECT_TRUE(view->isUserInteractionEnabled());
    EXPECT_FALSE(view->isAccessibilityElement());
    EXPECT_EQ(view->accessibilityElements(), std::nullopt);
    view->setClipsToBounds(true);
    EXPECT_TRUE(view->layer()->masksToBounds);
    EXPECT_EQ(view->contentHuggingPriority(UIKit::NSLayoutConstraint::Axis::horizontal), 250);
    EXPECT_EQ(view->contentCompressionResistancePriority(UIKit::NSLayoutConstraint::Axis::vertical), 750);
}

TEST(UIViewAppearance, decodingTakesTheFrameThenRuntimeAttributesAndFailsAsTheCoderSays) {
    Foundation::NSCoder coder;
    coder.encode(CGRect(1, 2, 30, 40), "frame");
    coder.addRuntimeAttribute("tag", std::int64_t{7});
    coder.addRuntimeAttribute("backgroundColor", UIColor::black());
    auto view = UIView::create(coder);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->frame(), CGRect(1, 2, 30, 40));
    EXPECT_EQ(view->tag(), 7);
    EXPECT_EQ(view->backgroundColor(), UIColor::black());

    // The same coder decoded a view just above, so the null result comes from this flag alone.
    coder.setFailsDecoding(true);
    EXPECT_EQ(UIView::create(coder), nullptr);
}

TEST(UIViewAppearanceDeathTest, anUnknownKeyOrAWrongTypeStopsTheProcess) {
    // In this style the child process starts the test binary afresh instead of going on from a
    // fork, which matters when other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto view = UIView::create();
    EXPECT_DEATH(view->setValue(true, "noSuchKey"), "not key value coding-compliant for the key noSuchKey");
    EXPECT_DEATH(view->setValue(std::string("7"), "tag"), "key tag is not of the property's type");
}

}  // namespace
