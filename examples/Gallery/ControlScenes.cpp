// Sheets of the controls: each configuration in each state, captioned.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/UIKit/Text/TextInputActions.hpp"
#include "Platform/UIKit/Views/UILabel.hpp"
#include "Platform/UIKit/Views/UIStackView.hpp"
#include "SiltraKit/Sources/Siltra/Buttons/RoundedButton.hpp"
#include "SiltraKit/Sources/Siltra/Form/CreatePasswordFormField.hpp"
#include "SiltraKit/Sources/Siltra/Form/CurrencyFormField.hpp"
#include "SiltraKit/Sources/Siltra/Form/SimpleFormField.hpp"
#include "SiltraKit/Sources/Siltra/Form/SwitchFormField.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/SearchBar/SearchBar.hpp"
#include "SiltraKit/Sources/Siltra/SemanticText/ScalableFontTheme.hpp"
#include "SiltraKit/Sources/Siltra/Switch/Switch.hpp"
#include "examples/Gallery/Scene.hpp"

namespace Gallery {

namespace {

namespace UserActions = UIKit::UserActions;
using UIKit::UIStackView;
using UIKit::UIView;
using Axis = UIKit::NSLayoutConstraint::Axis;

// Autoresizing is turned off since stacks here are placed by constraints or by an outer stack, and
// constraints made from a frame would conflict with those.
std::shared_ptr<UIStackView> stack(Axis axis, UIKit::CGFloat spacing) {
    auto view = UIStackView::create();
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    view->setAxis(axis);
    view->setSpacing(spacing);
    return view;
}

std::shared_ptr<UIKit::UILabel> caption(const std::string& text) {
    auto label = UIKit::UILabel::create();
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    label->setText(text);
    label->setFont(SiltraKit::themedFont(SiltraKit::SiltraTextStyle::small()));
    label->setTextColor(SiltraKit::SiltraAsset::Color::Content::secondary().color());
    return label;
}

// A page of the stage's size on the theme's background, with a column of captioned rows 16 points
// in from its edges.
class Page {
public:
    // The column is pinned at the top and both sides but not at the bottom, so its height comes
    // from its rows and a sheet with too many rows would run past the stage's lower edge. On a
    // stage 375 points wide the column is 343 wide. view_ itself keeps autoresizing on, because
    // Stage::show places it by setting its frame.
    Page() {
        view_->setBackgroundColor(SiltraKit::SiltraAsset::Color::Background::base().color());
        view_->addSubview(column_);
        // These constraints tie the column to its superview, so it has to be added to view_ before
        // they are activated. The trailing constant is negative because positive offsets point
        // away from the page there.
        UIKit::NSLayoutConstraint::activate({
            column_->topAnchor().constraintEqualTo(view_->topAnchor(), 16),
            column_->leadingAnchor().constraintEqualTo(view_->leadingAnchor(), 16),
            column_->trailingAnchor().constraintEqualTo(view_->trailingAnchor(), -16),
        });
    }
    const std::shared_ptr<UIView>& view() const { return view_; }

    // The views side by side under the caption, of equal widths or, for controls of a size of their
    // own, spread out.
    void add(const std::string& text, const std::vector<std::shared_ptr<UIView>>& views,
             UIStackView::Distribution distribution = UIStackView::Distribution::fillEqually) {
        column_->addArrangedSubview(caption(text));
        auto row = stack(Axis::horizontal, 8);
        // With fillEqually, three views in a 343-point row share what two 8-point gaps leave: (343
        // - 16) / 3 = 109 points each.
        row->setDistribution(distribution);
        for (const auto& view : views) {
            // Done here for each view, so callers can pass controls just as create() returned
            // them.
            view->setTranslatesAutoresizingMaskIntoConstraints(false);
            row->addArrangedSubview(view);
        }
        column_->addArrangedSubview(row);
        // Overrides the column's spacing of 4 after this row only: a caption stays 4 points above
        // its own row, and the next caption starts 16 points below it.
        column_->setCustomSpacing(16, row);
    }

private:
    // A Page is a local of the scene function and is gone before the picture is drawn. The view
    // outlives it because the stage keeps its own shared pointer to what it shows.
    std::shared_ptr<UIView> view_ = UIView::create();
    std::shared_ptr<UIStackView> column_ = stack(Axis::vertical, 4);
};

// The looks a button is drawn in; enabled is the button as configured, with nothing further set.
enum class Press { enabled, highlighted, loading };

// Sets the state directly on the button instead of simulating a touch, so the look holds until the
// picture is drawn. The configuration is taken by value, which lets one configuration serve
// several buttons.
std::shared_ptr<UIView> button(const std::string& title, SiltraKit::ButtonConfiguration configuration, Press press) {
    auto button = SiltraKit::RoundedButton::create();
    button->setSiltraConfiguration(std::move(configuration));
    button->setTitle(title, UIKit::UIControlState::normal);
    // Only the height is fixed; the width is left to the row's distribution.
    button->heightAnchor().constraintEqualToConstant(44)->setActive(true);
    if (press == Press::highlighted) button->setHighlighted(true);
    if (press == Press::loading) button->setLoading(true);
    return button;
}

void buttons(Stage& stage) {
    using SiltraKit::ButtonConfiguration;
    Page page;
    std::vector<std::pair<std::string, ButtonConfiguration>> configurations{
        {"Primary", ButtonConfiguration::primary()},
        {"Secondary", ButtonConfiguration::secondary()},
        {"Highlight", ButtonConfiguration::highlight()},
        {"Important", ButtonConfiguration::important()},
    };
    // One row per configuration, with the same title on its three buttons so that only the state
    // differs between them.
    for (const auto& [title, configuration] : configurations) {
        page.add(title + ": enabled, highlighted, loading",
                 {button(title, configuration, Press::enabled), button(title, configuration, Press::highlighted),
                  button(title, configuration, Press::loading)});
    }
    stage.show(page.view());
}

// Works for any type with a static create() and a setLabelText(). The local variable hides the
// function's name inside the body.
template <class Field>
std::shared_ptr<Field> field(const std::string& label) {
    auto field = Field::create();
    field->setLabelText(label);
    return field;
}

// Goes through focus and typing as a user would, so the field's editing callbacks run. Call it
// after Stage::show, since a text field can become first responder only once it is in a window.
// The field is left focused; callers end editing with resignFirstResponder.
void type(const SiltraKit::FormField& field, const std::string& text) {
    UserActions::focus(field.textField());
    UserActions::type(field.textField(), text);
}

// All fields are laid out first and edited after the page is shown. Each one but the focused field
// gives up first responder after its text is in, so it is drawn at rest.
void formFields(Stage& stage) {
    Page page;
    auto standard = field<SiltraKit::FormField>("Name");
    auto focused = field<SiltraKit::FormField>("Name");
    auto simple = field<SiltraKit::SimpleFormField>("Nickname");
    auto error = field<SiltraKit::SimpleFormField>("Nickname");
    page.add("Form field: standard", {standard});
    page.add("Form field: focused", {focused});
    page.add("Simple form field", {simple});
    page.add("Simple form field: error", {error});
    stage.show(page.view());
    type(*standard, "Ada Lovelace");
    standard->resignFirstResponder();
    // The error look comes with the next end of editing.
    error->setErrorMessage("This name is taken");
    type(*error, "ada");
    error->resignFirstResponder();
    type(*simple, "ada");
    simple->resignFirstResponder();
    // Last on purpose: a window has one first responder, so typing in another field after this one
    // would take the focus away before the picture is drawn.
    type(*focused, "Ada");
}

// Draws the same field with passwords of 2, 4, 6, 8 and 10 characters, one below the other, to
// compare how it rates them.
void passwordStrength(Stage& stage) {
    Page page;
    std::vector<std::pair<std::string, std::shared_ptr<SiltraKit::CreatePasswordFormField>>> steps;
    for (const char* password : {"ab", "abcd", "abcdef", "abcdefgh", "abcdefghij"}) {
        // Qualified because the variable being declared is also called field and already hides the
        // function template in its own initializer.
        auto field = ::Gallery::field<SiltraKit::CreatePasswordFormField>("Password");
        page.add(std::to_string(std::string(password).size()) + " characters", {field});
        // Typing has to wait until the page is in the window, so each password is kept with its
        // field for the second loop.
        steps.emplace_back(password, field);
    }
    stage.show(page.view());
    for (const auto& [password, field] : steps) {
        type(*field, password);
        field->resignFirstResponder();
    }
}

void switches(Stage& stage) {
    Page page;
    auto on = SiltraKit::Switch::create();
    auto row = SiltraKit::SwitchFormField::create();
    row->setLabelText("Remember me");
    // Equal spacing leaves the switches at their own size and pushes the first and last views to
    // the row's ends. The blank third view takes the trailing end, so the second switch does not
    // land there.
    page.add("Switch: off, on", {SiltraKit::Switch::create(), on, UIView::create()},
             UIStackView::Distribution::equalSpacing);
    page.add("Switch form field", {row});
    stage.show(page.view());
    // Flipped by a user action once it is on stage, while the first switch is left as created.
    UserActions::toggle(on);
}

// The first search bar is left untouched to show its empty look, next to one that has been typed
// in.
void entries(Stage& stage) {
    Page page;
    auto search = SiltraKit::SearchBar::create();
    auto searching = SiltraKit::SearchBar::create();
    auto amount = field<SiltraKit::CurrencyFormField>("Amount");
    page.add("Search bar: empty", {search});
    page.add("Search bar: searching", {searching});
    page.add("Currency entry", {amount});
    stage.show(page.view());
    UserActions::focus(searching->textField());
    // The search bar is driven through its text field directly, as the type helper above accepts
    // only form fields.
    UserActions::type(searching->textField(), "Lond");
    // Typing here moves the focus from the search bar to the amount, so the amount is the field
    // being edited when the picture is drawn.
    type(*amount, "1234");
}

}  // namespace

// Nothing is built here: the functions are stored and run when a scene is drawn, once for each
// appearance asked for. The names end up in file names, so they must be unique and valid there;
// two equal names would overwrite each other's pictures.
std::vector<Scene> controlScenes() {
    return {
        {"controls-buttons", buttons},
        {"controls-form-fields", formFields},
        {"controls-password-strength", passwordStrength},
        {"controls-switches", switches},
        {"controls-search-and-currency", entries},
    };
}

}  // namespace Gallery
