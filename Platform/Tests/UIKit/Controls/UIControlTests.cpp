#include <gtest/gtest.h>

#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "Platform/UIKit/Controls/UIButton.hpp"
#include "Platform/UIKit/Controls/UIControl.hpp"
#include "Platform/UIKit/Gestures/UserActions.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"

namespace {

using UIKit::UIButton;
using UIKit::UIColor;
using UIKit::UIControl;
using UIKit::UIImage;
using Event = UIControl::Event;
using State = UIControl::State;

class Receiver : public Foundation::NSObject {
public:
    static std::shared_ptr<Receiver> create() { return std::shared_ptr<Receiver>(new Receiver()); }
    void didTap(UIControl& sender) { senders.push_back(&sender); }
    void didChange() { ++changes; }

    std::vector<UIControl*> senders;
    int changes = 0;
};

TEST(UIControl, stateComesFromTheFlags) {
    auto control = UIControl::create();
    EXPECT_EQ(control->state(), State::normal);
    control->setEnabled(false);
    control->setSelected(true);
    EXPECT_EQ(control->state(), State::disabled | State::selected);
    control->setHighlighted(true);
    EXPECT_EQ(control->state(), State::disabled | State::selected | State::highlighted);
}

TEST(UIControl, actionsReachLiveTargetsOncePerTargetActionAndEvent) {
    auto control = UIControl::create();
    auto receiver = Receiver::create();
    control->addTarget(receiver, UIKIT_ACTION(Receiver, didTap), Event::touchUpInside);
    control->addTarget(receiver, UIKIT_ACTION(Receiver, didTap), Event::touchUpInside);
    control->addTarget(receiver, UIKIT_ACTION(Receiver, didChange), Event::valueChanged | Event::editingChanged);

    control->sendActions(Event::touchUpInside);
    EXPECT_EQ(receiver->senders, std::vector<UIControl*>{control.get()});
    control->sendActions(Event::editingChanged);
    EXPECT_EQ(receiver->changes, 1);

    EXPECT_EQ(control->allTargets(), std::vector<std::shared_ptr<Foundation::NSObject>>{receiver});
    EXPECT_EQ(control->actions(receiver, Event::touchUpInside), std::vector<std::string>{"didTap"});
    EXPECT_EQ(control->actions(receiver, Event::touchDown), std::nullopt);
    EXPECT_EQ(control->allControlEvents(), Event::touchUpInside | Event::valueChanged | Event::editingChanged);

    control->removeTarget(receiver, std::string("didChange"), Event::valueChanged);
    EXPECT_EQ(control->actions(receiver, Event::valueChanged), std::nullopt);
    EXPECT_EQ(control->actions(receiver, Event::editingChanged), std::vector<std::string>{"didChange"});
}

TEST(UIControl, targetsAreHeldWeakly) {
    auto control = UIControl::create();
    auto receiver = Receiver::create();
    control->addTarget(receiver, UIKIT_ACTION(Receiver, didChange), Event::valueChanged);
    receiver.reset();
    control->sendActions(Event::valueChanged);  // nothing to call
    EXPECT_TRUE(control->allTargets().empty());
}

TEST(UIButton, showsTheCurrentStatesTitleColourAndImageFallingBackToNormal) {
    auto button = UIButton::create();
    EXPECT_EQ(button->buttonType(), UIButton::ButtonType::custom);
    button->setTitle("Go", State::normal);
    button->setTitle("Wait", State::disabled);
    button->setTitleColor(UIColor::black(), State::normal);
    button->setImage(UIImage("Icon/X", {16, 16}), State::normal);
    EXPECT_EQ(button->titleLabel()->text(), "Go");
    EXPECT_EQ(button->titleLabel()->textColor(), UIColor::black());

    button->setEnabled(false);
    EXPECT_EQ(button->titleLabel()->text(), "Wait");
    EXPECT_EQ(button->titleColor(State::disabled), UIColor::black());
    EXPECT_EQ(button->imageView()->image()->name(), "Icon/X");
    EXPECT_EQ(button->title(State::selected), "Go");

    button->setTitle(std::nullopt, State::disabled);
    EXPECT_EQ(button->currentTitle(), "Go");
    EXPECT_EQ(button->subviews().size(), 2u);
}

TEST(UIButton, aSystemButtonsTitleFollowsTheTint) {
    auto button = UIButton::create(UIButton::ButtonType::system);
    button->setTitle("Go", State::normal);
    EXPECT_EQ(button->titleLabel()->textColor(), UIColor::systemBlue());
    button->setTintColor(UIColor::black());
    EXPECT_EQ(button->titleLabel()->textColor(), UIColor::black());
}

TEST(UIButton, decodesPerStateTitlesAndImages) {
    Foundation::NSCoder coder;
    coder.encode(std::map<State, std::string>{{State::normal, "Sign in"}}, "titles");
    coder.encode(std::map<State, UIImage>{{State::normal, UIImage("Icon/X", {16, 16})}}, "images");
    coder.addRuntimeAttribute("enabled", false);
    auto button = UIButton::create(coder);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->titleLabel()->text(), "Sign in");
    EXPECT_TRUE(button->imageView()->image());
    EXPECT_FALSE(button->isEnabled());
}

TEST(UIButton, isAsLargeAsItsTitleBesideItsImageWithinTheContentInsets) {
    auto row = UIKit::UIView::create({0, 0, 320, 100});
    auto button = UIButton::create();
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    row->addSubview(button);
    UIKit::NSLayoutConstraint::activate({button->leadingAnchor().constraintEqualTo(row->leadingAnchor()),
                                         button->topAnchor().constraintEqualTo(row->topAnchor())});
    row->layoutIfNeeded();
    EXPECT_EQ(button->frame().size, (UIKit::CGSize{0, 0}));

    button->setTitle("Sign in", State::normal);
    button->setImage(UIImage("Icon/X", {16, 40}), State::normal);
    button->setContentEdgeInsets({4, 6, 2, 8});
    button->setTitleEdgeInsets({0, 8, 0, 0});  // moves the title, sizes nothing
    row->layoutIfNeeded();
    auto title = button->titleLabel()->intrinsicContentSize();
    ASSERT_GT(title.width, 0);
    EXPECT_EQ(button->frame().size, (UIKit::CGSize{title.width + 16 + 14, 40 + 6}));

    button->setTitle("Sign in with a passkey", State::disabled);
    button->setEnabled(false);  // the state's own title
    row->layoutIfNeeded();
    EXPECT_GT(button->frame().width(), title.width + 30);
}

}  // namespace
