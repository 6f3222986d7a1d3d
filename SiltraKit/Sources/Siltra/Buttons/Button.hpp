#pragma once

#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Controls/UIButton.hpp"
#include "SiltraKit/Sources/Siltra/Buttons/ButtonConfiguration.hpp"
#include "SiltraKit/Sources/Siltra/Loading/LoadingView.hpp"
#include "SiltraKit/Sources/Siltra/Protocols/SiltraControl.hpp"

namespace SiltraKit {

// The library's push button: its look comes from a configuration, applied again on every assignment
// of the configuration, isLoading or isEnabled (also of the value it holds). While loading it hides
// its title and image and turns a spinner in its middle; loading does not disable it.
class SILTRAKIT_API Button : public UIKit::UIButton, public SiltraControl {
public:
    static std::shared_ptr<Button> create(UIKit::CGRect frame = UIKit::CGRect::zero());
    // None when the coder fails. Runtime attributes: "isLoading", "enabled", "isPrimary",
    // "isSecondary", "isHighlight", "isImportant" (booleans).
    static std::shared_ptr<Button> create(const Foundation::NSCoder& coder);

    const std::shared_ptr<LoadingView>& loadingView() const { return loadingView_; }
    const ButtonConfiguration& siltraConfiguration() const { return siltraConfiguration_; }
    void setSiltraConfiguration(ButtonConfiguration configuration);
    bool isLoading() const { return isLoading_; }
    void setLoading(bool loading);

    // Whether the configuration's name is the preset's; setting true assigns the preset, false does
    // nothing.
    bool isPrimary() const;
    void setPrimary(bool primary);
    bool isSecondary() const;
    void setSecondary(bool secondary);
    bool isHighlight() const;
    void setHighlight(bool highlight);
    bool isImportant() const;
    void setImportant(bool important);

    ButtonType buttonType() const override { return ButtonType::custom; }
    bool isEnabled() const override { return UIButton::isEnabled(); }
    void setEnabled(bool enabled) override;
    bool isSelected() const override { return UIButton::isSelected(); }
    bool isHighlighted() const override { return UIButton::isHighlighted(); }
    State state() const override { return UIButton::state(); }

    void prepareForInterfaceBuilder() override;
    void layoutSubviews() override;
    void setValue(const std::any& value, const std::string& forKey) override;

protected:
    explicit Button(UIKit::CGRect frame);
    explicit Button(const Foundation::NSCoder& coder);
    void didCreate() override;

private:
    void sharedInit();
    void applyConfiguration();
    void updateInterface();

    std::shared_ptr<LoadingView> loadingView_ = LoadingView::create();
    ButtonConfiguration siltraConfiguration_ = ButtonConfiguration::primary();
    bool isLoading_ = false;
};

}  // namespace SiltraKit
