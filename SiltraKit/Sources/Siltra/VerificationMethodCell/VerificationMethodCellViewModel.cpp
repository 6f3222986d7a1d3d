/*
 * Copies the method's friendly name and info text into strings of its own, so the row model stays
 * usable after the method passed to create is gone.
 */
#include "SiltraKit/Sources/Siltra/VerificationMethodCell/VerificationMethodCellViewModel.hpp"

namespace SiltraKit {

std::shared_ptr<VerificationMethodCellViewModel> VerificationMethodCellViewModel::create(
    const VerificationMethod& verificationMethod) {
    // std::make_shared could not call the protected constructor.
    return std::shared_ptr<VerificationMethodCellViewModel>(new VerificationMethodCellViewModel(verificationMethod));
}

VerificationMethodCellViewModel::VerificationMethodCellViewModel(const VerificationMethod& verificationMethod)
    : title_(verificationMethod.userFriendlyName()), description_(verificationMethod.info()) {}

VerificationMethodCellViewModel::~VerificationMethodCellViewModel() = default;

}  // namespace SiltraKit
