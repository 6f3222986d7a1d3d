#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Lists/UITableView.hpp"

namespace Testing {

// A self-sizing table cell: a block of a required height filling its content view. A reused cell takes the
// height of its new row without a conflict.
class BlockCell : public UIKit::UITableViewCell {
public:
    static constexpr const char* reuseIdentifier = "block";

    // The rows of a table, one block cell a height.
    struct Rows : Foundation::NSObject, UIKit::UITableViewDataSource {
        // Registers the cell on the table and becomes its data source; the table does not keep what is returned.
        static std::shared_ptr<Rows> serve(UIKit::UITableView& table, std::vector<UIKit::CGFloat> heights) {
            auto rows = std::make_shared<Rows>();
            rows->heights = std::move(heights);
            table.register_(UIKit::UITableView::cellClass<BlockCell>(), reuseIdentifier);
            table.setDataSource(rows);
            return rows;
        }

        std::vector<UIKit::CGFloat> heights;

        std::size_t numberOfRowsInSection(UIKit::UITableView&, std::size_t) override { return heights.size(); }
        std::shared_ptr<UIKit::UITableViewCell> cellForRowAt(UIKit::UITableView& table,
                                                             const Foundation::IndexPath& at) override {
            auto cell = std::static_pointer_cast<BlockCell>(table.dequeueReusableCell(reuseIdentifier, at));
            cell->height->setConstant(heights[at.row]);
            return cell;
        }
    };

    static std::shared_ptr<BlockCell> create(CellStyle style, std::optional<std::string> identifier) {
        auto cell = finishCreating(new BlockCell(style, std::move(identifier)));
        auto content = cell->contentView();
        auto block = UIKit::UIView::create();
        block->setTranslatesAutoresizingMaskIntoConstraints(false);
        content->addSubview(block);
        cell->height = block->heightAnchor().constraintEqualToConstant(0);
        UIKit::NSLayoutConstraint::activate({block->topAnchor().constraintEqualTo(content->topAnchor()),
                                             block->bottomAnchor().constraintEqualTo(content->bottomAnchor()),
                                             block->leadingAnchor().constraintEqualTo(content->leadingAnchor()),
                                             block->trailingAnchor().constraintEqualTo(content->trailingAnchor()),
                                             cell->height});
        return cell;
    }

    std::shared_ptr<UIKit::NSLayoutConstraint> height;

protected:
    using UITableViewCell::UITableViewCell;
};

}  // namespace Testing
