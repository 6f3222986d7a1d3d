#pragma once

#include <memory>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/TypeName.hpp"
#include "Platform/Combine/CurrentValueSubject.hpp"
#include "Platform/Combine/Publisher.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/TableView/TableCellViewModel.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/Traits/Selectable.hpp"
#include "SiltraKit/Sources/Siltra/VerificationMethodCell/VerificationMethod.hpp"
#include "SiltraKit/Sources/Siltra/VerificationMethodCell/VerificationMethodCell.hpp"

namespace SiltraKit {

// The row model of a verification method: its name and details, and whether it is the chosen row. It
// does not keep the method; whoever needs the pairing keeps it.
class SILTRAKIT_API VerificationMethodCellViewModel
    : public TableCellViewModel<VerificationMethodCellViewModel, VerificationMethodCell>,
      public Selectable {
public:
    static std::shared_ptr<VerificationMethodCellViewModel> create(const VerificationMethod& verificationMethod);
    ~VerificationMethodCellViewModel() override;

    // The current value at once, then every value sent, repeats included.
    virtual Combine::AnyPublisher<bool> isSelected() const { return isSelectedSubject_.eraseToAnyPublisher(); }
    void selected() override { isSelectedSubject_.send(true); }
    void deselected() override { isSelectedSubject_.send(false); }

    const std::string& title() const { return title_; }
    const std::string& description() const { return description_; }

protected:
    explicit VerificationMethodCellViewModel(const VerificationMethod& verificationMethod);

private:
    Combine::CurrentValueSubject<bool> isSelectedSubject_{false};
    std::string title_;
    std::string description_;
};

}  // namespace SiltraKit

BASE_TYPE_NAME(SiltraKit::VerificationMethodCellViewModel, "VerificationMethodCellViewModel");
