#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Combine/AnyCancellable.hpp"
#include "Platform/Combine/PassthroughSubject.hpp"
#include "Platform/Combine/Publisher.hpp"
#include "Platform/UIKit/Lists/UITableView.hpp"
#include "Platform/UIKit/Views/UILabel.hpp"
#include "Platform/UIKit/Views/UIView.hpp"
#include "SiltraKit/Sources/Siltra/Buttons/RoundedButton.hpp"
#include "SiltraKit/Sources/Siltra/VerificationMethodCell/VerificationMethod.hpp"

namespace Foundation {
class NSCoder;
}

namespace SiltraKit {

class TableViewCoordinator;
class VerificationMethodCellViewModel;

// The screen on which the user chooses how the account is verified: a title, an instruction, one row
// per method and a Continue button. The chosen method is its only output. A layout pass returns a choice
// to pending; once Continue has sent it, the screen waits until the host calls reset().
class SILTRAKIT_API AccountVerificationView : public UIKit::UIView {
public:
    class State {
    public:
        enum class Case { valid, pending, working };

        static State valid(VerificationMethod method) { return State(Case::valid, std::move(method)); }
        static State pending() { return State(Case::pending); }
        static State working() { return State(Case::working); }

        Case case_() const { return case__; }
        // The chosen method of valid; none otherwise.
        const std::optional<VerificationMethod>& method() const { return method_; }
        bool operator==(const State&) const = default;

    private:
        explicit State(Case c, std::optional<VerificationMethod> method = std::nullopt)
            : case__(c), method_(std::move(method)) {}
        Case case__;
        std::optional<VerificationMethod> method_;
    };

    static std::shared_ptr<AccountVerificationView> create(UIKit::CGRect frame = UIKit::CGRect::zero());
    // Built as in code; none when the coder fails.
    static std::shared_ptr<AccountVerificationView> create(const Foundation::NSCoder& coder);
    ~AccountVerificationView() override;

    // The chosen method, each time the user taps Continue; no replay.
    Combine::AnyPublisher<VerificationMethod> verificationMethodSelection() const {
        return verificationMethodSelectionSubject_.eraseToAnyPublisher();
    }
    const std::shared_ptr<UIKit::UILabel>& title() const { return title_; }
    const std::shared_ptr<UIKit::UILabel>& instructionLabel() const { return instructionLabel_; }
    const std::shared_ptr<UIKit::UITableView>& verificationMethodsTableView() const {
        return verificationMethodsTableView_;
    }
    const std::shared_ptr<RoundedButton>& continueButton() const { return continueButton_; }

    // New rows for the methods, in order; the state stays as it was.
    void load(const std::vector<VerificationMethod>& with);
    // Back to pending, also from working: the one way the wait for the host ends.
    void reset();
    void layoutSubviews() override;

protected:
    explicit AccountVerificationView(UIKit::CGRect frame);
    explicit AccountVerificationView(const Foundation::NSCoder& coder);
    void didCreate() override;

private:
    void configure();
    void createViews();
    void updateState(const State& state);
    void continueTouchUpInside(UIKit::UIControl& sender);

    Combine::PassthroughSubject<VerificationMethod> verificationMethodSelectionSubject_;
    std::optional<VerificationMethod> selectedVerificationMethod_;
    bool working_ = false;
    std::vector<std::shared_ptr<VerificationMethodCellViewModel>> cellViewModels_;
    std::vector<Combine::AnyCancellable> subscriptions_;
    std::shared_ptr<TableViewCoordinator> coordinator_;
    std::shared_ptr<UIKit::UILabel> title_;
    std::shared_ptr<UIKit::UILabel> instructionLabel_;
    std::shared_ptr<UIKit::UITableView> verificationMethodsTableView_;
    std::shared_ptr<RoundedButton> continueButton_;
};

}  // namespace SiltraKit
