/*
 * Supplies the cells and models that the cell tests share, pairing each model type with the cell
 * type it dequeues. TextModel and TextCell form the full pair: the model holds text, an optional
 * identifier and a selection count, and the cell copies the text into its label and counts the
 * calls. The other two models cover a cell without configuration and a cell configured by a
 * different model type.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SiltraKit/Sources/Siltra/CellKit/TableView/TableCellViewModel.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/Traits/Configurable.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/Traits/Selectable.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/Traits/Swipeable.hpp"

namespace CellKitTests {

// TextCell names this type as its configuration while TextModel names TextCell as its cell, so one
// of them has to be declared ahead.
class TextModel;

// Draws a TextModel's text; counts how often it was configured.
class TextCell : public UIKit::UITableViewCell, public SiltraKit::Configurable<TextModel> {
public:
    static std::shared_ptr<TextCell> create(CellStyle style, std::optional<std::string> reuseIdentifier) {
        return finishCreating(new TextCell(style, std::move(reuseIdentifier)));
    }
    void configure(const std::shared_ptr<TextModel>& with) override;
    int configurations = 0;

protected:
    using UITableViewCell::UITableViewCell;
};

class PlainCell : public UIKit::UITableViewCell {
public:
    static std::shared_ptr<PlainCell> create(CellStyle style, std::optional<std::string> reuseIdentifier) {
        return finishCreating(new PlainCell(style, std::move(reuseIdentifier)));
    }

protected:
    using UITableViewCell::UITableViewCell;
};

// A row with a text, optionally identified, that records its selections.
class TextModel : public SiltraKit::TableCellViewModel<TextModel, TextCell>, public SiltraKit::Selectable {
public:
    static std::shared_ptr<TextModel> create(std::string text, std::optional<std::string> key = std::nullopt) {
        // The constructor is private, which make_shared could not reach, so the pointer is wrapped
        // here.
        return std::shared_ptr<TextModel>(new TextModel(std::move(text), std::move(key)));
    }
    std::optional<SiltraKit::DiffableDataIdentifier> identifier() const override { return identifier_; }
    void selected() override { ++selections; }
    // Call this only on a model created with a key: identifier_ is used without a check and is
    // empty otherwise.
    void markChanged() { identifier_->markChanged(); }

    std::string text;
    int selections = 0;

private:
    // Inside the constructor, text means the parameter, which is moved into the member of the same
    // name. Without a key identifier_ stays empty, which makes the row unidentified.
    TextModel(std::string text, std::optional<std::string> key) : text(std::move(text)) {
        if (key) identifier_.emplace(*key);
    }
    std::optional<SiltraKit::DiffableDataIdentifier> identifier_;
};

// Defined here because it reads with->text and so needs the complete TextModel; inline lets
// several test files include this header without duplicate definitions.
inline void TextCell::configure(const std::shared_ptr<TextModel>& with) {
    textLabel()->setText(with->text);
    ++configurations;
}

// Shares PlainCell with no configuration, and offers nothing but defaults of the traits.
class PlainModel : public SiltraKit::TableCellViewModel<PlainModel, PlainCell>, public SiltraKit::Swipeable {
public:
    static std::shared_ptr<PlainModel> create() { return std::shared_ptr<PlainModel>(new PlainModel()); }

private:
    PlainModel() = default;
};

// A model whose cell is configured by another model type.
class WrongModel : public SiltraKit::TableCellViewModel<WrongModel, TextCell> {
public:
    static std::shared_ptr<WrongModel> create() { return std::shared_ptr<WrongModel>(new WrongModel()); }

private:
    WrongModel() = default;
};

}  // namespace CellKitTests

// The tests rely on these strings: "TextCell" is the reuse identifier they register under by hand,
// and the model names appear in the expected failure messages.
BASE_TYPE_NAME(CellKitTests::TextCell, "TextCell");
BASE_TYPE_NAME(CellKitTests::PlainCell, "PlainCell");
BASE_TYPE_NAME(CellKitTests::TextModel, "TextModel");
BASE_TYPE_NAME(CellKitTests::PlainModel, "PlainModel");
BASE_TYPE_NAME(CellKitTests::WrongModel, "WrongModel");
