#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace UIKit {

// A view a collection takes from its reuse pool: cells and supplementary views.
class PLATFORM_API UICollectionReusableView : public UIView {
public:
    static std::shared_ptr<UICollectionReusableView> create(CGRect frame = CGRect::zero());
    ~UICollectionReusableView() override;

    const std::optional<std::string>& reuseIdentifier() const { return reuseIdentifier_; }
    // Called when the collection takes the view from its reuse pool, before handing it out again.
    virtual void prepareForReuse() {}

protected:
    explicit UICollectionReusableView(CGRect frame) : UIView(frame) {}

private:
    friend class UICollectionView;
    std::optional<std::string> reuseIdentifier_;
};

// One item of a collection; its content view fills it once laid out.
class PLATFORM_API UICollectionViewCell : public UICollectionReusableView {
public:
    static std::shared_ptr<UICollectionViewCell> create(CGRect frame = CGRect::zero());
    ~UICollectionViewCell() override;

    const std::shared_ptr<UIView>& contentView() const { return contentView_; }
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected) { selected_ = selected; }
    void layoutSubviews() override;

protected:
    explicit UICollectionViewCell(CGRect frame) : UICollectionReusableView(frame) {}
    void didCreate() override;

private:
    std::shared_ptr<UIView> contentView_ = UIView::create();
    bool selected_ = false;
};

}  // namespace UIKit
