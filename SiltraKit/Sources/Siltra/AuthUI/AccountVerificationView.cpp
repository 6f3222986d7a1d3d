/*
 * Builds the screen and runs it as a small state machine over a list of row models. A row that
 * becomes selected reports through the subscription made in load, which moves the screen to valid
 * and stores the method; a tap on Continue moves it to working, which publishes the stored method.
 * Both the stored method and the working flag are written only in updateState, so the button, the
 * table and the rows change together there. Rows may be loaded again at any time, which replaces
 * models and subscriptions as a pair.
 */
#include "SiltraKit/Sources/Siltra/AuthUI/AccountVerificationView.hpp"

#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/UILayoutGuide.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/AccountScreenParts.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/TableView/TableViewCoordinator.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraL10n.hpp"
#include "SiltraKit/Sources/Siltra/VerificationMethodCell/VerificationMethodCellViewModel.hpp"

namespace SiltraKit {

namespace Texts = SiltraL10n::AccountVerification;
using UIKit::NSLayoutConstraint;

std::shared_ptr<AccountVerificationView> AccountVerificationView::create(UIKit::CGRect frame) {
    return finishCreating(new AccountVerificationView(frame));
}

std::shared_ptr<AccountVerificationView> AccountVerificationView::create(const Foundation::NSCoder& coder) {
    // Checked before construction, so a failing coder never reaches the UIView constructor.
    if (coder.failsDecoding()) return nullptr;
    return finishCreating(new AccountVerificationView(coder), coder);
}

AccountVerificationView::AccountVerificationView(UIKit::CGRect frame)
    : UIView(frame), coordinator_(TableViewCoordinator::create()) {}

AccountVerificationView::AccountVerificationView(const Foundation::NSCoder& coder)
    : UIView(coder), coordinator_(TableViewCoordinator::create()) {}

AccountVerificationView::~AccountVerificationView() = default;

// The setup waits for this hook because createViews passes out a shared pointer to the view, and
// the raw object made in create has a shared owner only once finishCreating has taken it.
void AccountVerificationView::didCreate() {
    UIView::didCreate();
    configure();
}

void AccountVerificationView::configure() {
    setBackgroundColor(UIKit::UIColor::systemBackground());
    createViews();
}

void AccountVerificationView::createViews() {
    title_ = AccountScreenParts::titleLabel(Texts::title());
    title_->setAccessibilityIdentifier("title");

    instructionLabel_ = AccountScreenParts::instructionLabel(Texts::label());
    instructionLabel_->setAccessibilityIdentifier("instructions");

    verificationMethodsTableView_ = UIKit::UITableView::create(UIKit::CGRect::zero(), UIKit::UITableView::Style::plain);
    // White 0 with alpha 0 is fully transparent, so the background set in configure shows through
    // the table.
    verificationMethodsTableView_->setBackgroundColor(UIKit::UIColor::withWhite(0, 0));
    // The coordinator has to know the table before load hands it any rows.
    coordinator_->attach(verificationMethodsTableView_);
    verificationMethodsTableView_->setAccessibilityIdentifier("verificationMethods");

    continueButton_ = AccountScreenParts::mainButton(Texts::continue_());
    continueButton_->addTarget(
        sharedAs<AccountVerificationView>(),
        UIKit::UIControl::action("continueTouchUpInside:", &AccountVerificationView::continueTouchUpInside),
        UIKit::UIControl::Event::touchUpInside);
    continueButton_->setAccessibilityIdentifier("continue");

    for (const std::shared_ptr<UIView>& element : std::initializer_list<std::shared_ptr<UIView>>{
             title_, instructionLabel_, verificationMethodsTableView_, continueButton_}) {
        // With the mask translated, UIKit would add constraints of its own that conflict with the
        // ones activated below.
        element->setTranslatesAutoresizingMaskIntoConstraints(false);
        // Has to precede the activation: constraints between views without a common ancestor raise
        // an exception.
        addSubview(element);
    }

    const auto& safeArea = safeAreaLayoutGuide();
    // The title's side edges set the column for everything below it: in a safe area 390 wide it is
    // 390 - 32 - 32 = 326. Trailing and bottom constants are negative because the axes grow to the
    // right and downwards. The table has no height of its own and takes what is left between the
    // instruction and the button.
    NSLayoutConstraint::activate({
        title_->topAnchor().constraintEqualTo(safeArea->topAnchor(), 12),
        title_->leadingAnchor().constraintEqualTo(safeArea->leadingAnchor(), 32),
        title_->trailingAnchor().constraintEqualTo(safeArea->trailingAnchor(), -32),
        instructionLabel_->topAnchor().constraintEqualTo(title_->bottomAnchor(), 16),
        instructionLabel_->leadingAnchor().constraintEqualTo(title_->leadingAnchor()),
        instructionLabel_->trailingAnchor().constraintEqualTo(title_->trailingAnchor()),
        verificationMethodsTableView_->topAnchor().constraintEqualTo(instructionLabel_->bottomAnchor(), 20),
        verificationMethodsTableView_->leadingAnchor().constraintEqualTo(title_->leadingAnchor()),
        verificationMethodsTableView_->trailingAnchor().constraintEqualTo(title_->trailingAnchor()),
        verificationMethodsTableView_->bottomAnchor().constraintEqualTo(continueButton_->topAnchor(), -20),
        continueButton_->leadingAnchor().constraintEqualTo(title_->leadingAnchor()),
        continueButton_->trailingAnchor().constraintEqualTo(title_->trailingAnchor()),
        continueButton_->bottomAnchor().constraintEqualTo(safeArea->bottomAnchor(), -12),
    });
}

void AccountVerificationView::load(const std::vector<VerificationMethod>& with) {
    // Destroying the old subscriptions cancels them, so a row from the previous list can no longer
    // change the state.
    subscriptions_.clear();
    cellViewModels_.clear();
    for (const auto& method : with) {
        auto model = VerificationMethodCellViewModel::create(method);
        // Only true passes, so the deselections made below and in pending do not come back as a
        // choice. The view owns this subscription, hence the weak capture: a strong one would form
        // a cycle and keep the view alive.
        model->isSelected()
            .filter([](const bool& selected) { return selected; })
            .sink([view = weakAs<AccountVerificationView>(), chosen = model.get(), method](const bool&) {
                auto strong = view.lock();
                if (!strong) return;
                strong->updateState(State::valid(method));
                // Runs over a copy, so a load triggered by a deselection cannot invalidate the
                // loop. The raw pointer serves for comparison alone and is not dereferenced. With
                // rows A, B and C, choosing C after B stores C's method and then deselects A and
                // B.
                for (const auto& other : std::vector(strong->cellViewModels_))
                    if (other.get() != chosen) other->deselected();
            })
            .store(subscriptions_);
        // Moved last, as model is empty afterwards; the pointer captured above still fits, because
        // the object itself stays where it is.
        cellViewModels_.push_back(std::move(model));
    }
    coordinator_->update(TableCellViewModels(cellViewModels_.begin(), cellViewModels_.end()));
}

void AccountVerificationView::reset() {
    updateState(State::pending());
}

void AccountVerificationView::layoutSubviews() {
    UIView::layoutSubviews();
    // A pass runs after every change; one during working would unlock a second send while the first is out.
    if (!working_) reset();
}

void AccountVerificationView::updateState(const State& state) {
    // Set ahead of the switch, so a layout pass that runs while the method is being sent already
    // sees the flag and does not reset.
    working_ = state.case_() == State::Case::working;
    switch (state.case_()) {
        case State::Case::pending:
            continueButton_->setEnabled(false);
            continueButton_->setLoading(false);
            selectedVerificationMethod_.reset();
            verificationMethodsTableView_->setSeparatorStyle(UIKit::UITableViewCell::SeparatorStyle::none);
            // Lifts the lock set by working; no other branch does.
            verificationMethodsTableView_->setUserInteractionEnabled(true);
            for (const auto& model : std::vector(cellViewModels_)) model->deselected();
            break;
        case State::Case::valid:
            continueButton_->setEnabled(true);
            continueButton_->setLoading(false);
            // The table stays open to taps in this state, so a later choice simply overwrites the
            // stored method.
            selectedVerificationMethod_ = state.method();
            break;
        case State::Case::working:
            continueButton_->setEnabled(false);
            continueButton_->setLoading(true);
            // Locked before the send, so a listener that resets the screen meanwhile leaves it usable.
            verificationMethodsTableView_->setUserInteractionEnabled(false);
            // A copy: a listener may reset the screen while it hears the method.
            if (auto method = selectedVerificationMethod_) verificationMethodSelectionSubject_.send(*method);
            break;
    }
}

void AccountVerificationView::continueTouchUpInside(UIKit::UIControl&) {
    // Before the first layout pass the button is still enabled with nothing chosen.
    if (!selectedVerificationMethod_) return;
    // This state carries no method; what gets sent is the one stored by valid.
    updateState(State::working());
}

}  // namespace SiltraKit
