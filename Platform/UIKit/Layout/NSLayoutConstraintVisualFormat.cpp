// The visual format language of NSLayoutConstraint:
//   (H|V:)? (|connection)? [view(predicates)] (connection [view(predicates)])* (connection|)?
//   connection: nothing (0), "-" (the standard spacing), or "-predicates-"
//   predicates: one predicate, or "(" predicate ("," predicate)* ")"
//   predicate:  (== | <= | >=)? (number | metric | view) (@ (number | metric))?
#include <cctype>
#include <charconv>
#include <cmath>

#include "Platform/Base/FatalError.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace UIKit {
namespace {

// What a bare "-" stands for depends on its neighbours: "[a]-[b]" leaves 8 between the views,
// while "|-[a]" and "[a]-|" leave 20 to the superview.
constexpr CGFloat standardSpacing = 8;
constexpr CGFloat standardSuperviewSpacing = 20;

// One condition on a gap or a size. With a view set, the comparison is with that view's size and
// the constant is ignored. The default value means "equal to 0, required", which is how a missing
// connection is expressed.
struct Predicate {
    static Predicate spacing(CGFloat constant) {
        Predicate predicate;
        predicate.constant = constant;
        return predicate;
    }

    NSLayoutRelation relation = NSLayoutRelation::equal;
    CGFloat constant = 0;
    std::shared_ptr<UIView> view;  // set for a predicate against another view
    UILayoutPriority priority;
};

// Reads the format once from left to right and creates constraints on the way. position_ is the
// shared cursor that the read methods advance and fail() reports. The format and dictionaries are
// held by reference, so a parser must not outlive them.
class Parser {
public:
    Parser(const std::string& format, const std::map<std::string, CGFloat>& metrics,
           const std::map<std::string, std::shared_ptr<UIView>>& views)
        : format_(format), metrics_(metrics), views_(views) {}

    // "H:|-[a]-[b(>=20)]|" gives, in this order: a.leading = superview.leading + 20, b.width >=
    // 20, b.leading = a.trailing + 8, superview.trailing = b.trailing + 0.
    std::vector<std::shared_ptr<NSLayoutConstraint>> parse(NSLayoutFormatOptions options) {
        if (format_.size() >= 2 && (format_[0] == 'H' || format_[0] == 'V') && format_[1] == ':') {
            vertical_ = format_[0] == 'V';
            position_ = 2;
        }
        std::shared_ptr<UIView> previous;  // the view before the connection being read
        bool afterSuperview = false;
        std::vector<Predicate> connection;
        bool hasConnection = false;
        std::vector<std::shared_ptr<UIView>> chain;
        if (accept('|')) {
            afterSuperview = true;
            std::tie(hasConnection, connection) = readConnection(true);
        }
        do {
            auto view = readView();
            if (afterSuperview) pinToSuperview(view, true, hasConnection, connection);
            if (previous) between(previous, view, hasConnection, connection);
            afterSuperview = false;
            previous = view;
            chain.push_back(view);
            // The connection is read before it is known what it leads to: a closing "|" uses it at
            // once, otherwise the next turn of the loop uses it as the gap before the next view.
            std::tie(hasConnection, connection) = readConnection(false);
            if (accept('|')) {
                // A bare "-" comes back as an empty list. Left empty, it would make pinToSuperview
                // loop over nothing and add no constraint.
                if (hasConnection && connection.empty()) connection = {Predicate::spacing(standardSuperviewSpacing)};
                pinToSuperview(view, false, hasConnection, connection);
                hasConnection = false;
                break;
            }
        } while (peek() == '[');
        // Rejects a connection that leads nowhere, as in "[a]-5-", and leftover text, as in
        // "[a]x". The closing "|" clears hasConnection so that a used connection does not fail
        // here.
        if (hasConnection || position_ != format_.size()) fail("the format ends in an unexpected place");
        align(chain, options);
        // A plain return would copy the member. The move leaves the parser spent, so it serves a
        // single parse.
        return std::move(constraints_);
    }

private:
    // Draws a caret under position_, which is why some callers first move the cursor back to the
    // start of the bad token.
    [[noreturn]] void fail(const std::string& why) const {
        Base::fatalError("Unable to parse constraint format: " + why + "\n" + format_ + "\n" +
                         std::string(position_, ' ') + "^");
    }
    // The '\0' at the end of the format matches none of the characters the parser looks for, so
    // accept() fails there instead of stepping further.
    char peek() const { return position_ < format_.size() ? format_[position_] : '\0'; }
    bool accept(char c) {
        if (peek() != c) return false;
        ++position_;
        return true;
    }
    void expect(char c) {
        if (!accept(c)) fail(std::string("expected '") + c + "'");
    }
    std::string readName() {
        auto start = position_;
        while (std::isalnum(static_cast<unsigned char>(peek())) || peek() == '_') ++position_;
        return format_.substr(start, position_ - start);
    }
    // A finite decimal: an optional minus, digits and at most one point; no exponent, no hexadecimal.
    std::optional<CGFloat> readNumber() {
        auto start = position_;
        bool negative = accept('-');
        auto digitsStart = position_;
        while (std::isdigit(static_cast<unsigned char>(peek())) || peek() == '.') ++position_;
        auto text = format_.substr(digitsStart, position_ - digitsStart);
        // Neither digits nor a minus: the cursor has not moved, so the caller can try a name
        // instead. After a minus, missing digits are an error.
        if (text.empty() && !negative) return std::nullopt;
        CGFloat value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
        // from_chars stops at the first character it cannot use, so "1.2.3" is read as far as 1.2
        // and fails the comparison with the end. The letter test rejects "20pt" and "1e3".
        bool isDecimal = !text.empty() && end == text.data() + text.size() && error == std::errc() &&
                         std::isalpha(static_cast<unsigned char>(peek())) == 0;
        if (!isDecimal || !std::isfinite(value)) {
            position_ = start;
            fail("expected a finite decimal number");
        }
        return negative ? -value : value;
    }
    CGFloat readMetric() {
        if (auto number = readNumber()) return *number;
        auto name = readName();
        auto found = metrics_.find(name);
        if (found == metrics_.end()) fail("\"" + name + "\" is not a key in the metrics dictionary");
        return found->second;
    }
    UILayoutPriority readPriority() {
        auto start = position_;
        auto priority = readMetric();
        // Negating the range also catches a NaN from the metrics dictionary, as comparisons with
        // NaN are false.
        if (!(priority >= 1 && priority <= 1000)) {
            position_ = start;
            fail("a priority must lie between 1 and 1000");
        }
        return static_cast<float>(priority);
    }
    Predicate readPredicate(bool allowView) {
        Predicate predicate;
        // compare() shortens the length to what is left and accepts a position equal to the size,
        // so no bounds check is needed. Without an operator the relation stays equal.
        if (format_.compare(position_, 2, "==") == 0) {
            position_ += 2;
        } else if (format_.compare(position_, 2, "<=") == 0) {
            predicate.relation = NSLayoutRelation::lessThanOrEqual;
            position_ += 2;
        } else if (format_.compare(position_, 2, ">=") == 0) {
            predicate.relation = NSLayoutRelation::greaterThanOrEqual;
            position_ += 2;
        }
        if (auto number = readNumber()) {
            predicate.constant = *number;
        } else {
            auto name = readName();
            if (name.empty()) fail("expected a number, a metric or a view name");
            // Metrics come first, so a name in both dictionaries means the metric. Connections
            // pass allowView as false, since a gap cannot be compared with a view.
            if (auto metric = metrics_.find(name); metric != metrics_.end()) {
                predicate.constant = metric->second;
            } else if (auto view = views_.find(name); allowView && view != views_.end()) {
                predicate.view = presentView(*view);
            } else {
                fail("\"" + name + "\" is not a key in the metrics or views dictionary");
            }
        }
        if (accept('@')) predicate.priority = readPriority();
        return predicate;
    }
    std::vector<Predicate> readPredicates(bool allowView) {
        // Parentheses are needed only for several predicates: "-8-" gives one, "-(>=8,==12@250)-"
        // gives two, and each becomes a constraint on the same gap.
        if (!accept('(')) return {readPredicate(allowView)};
        std::vector<Predicate> predicates{readPredicate(allowView)};
        while (accept(',')) predicates.push_back(readPredicate(allowView));
        expect(')');
        return predicates;
    }
    // Whether there is a connection, and its predicates (none for the standard spacing "-").
    std::pair<bool, std::vector<Predicate>> readConnection(bool fromSuperview) {
        if (!accept('-')) return {false, {}};
        if (peek() == '[' || peek() == '|') {
            // After the opening "|" the gap is known to touch the superview, so 20 is settled
            // here. Elsewhere the empty list leaves the choice to parse() and between().
            if (fromSuperview) return {true, {Predicate::spacing(standardSuperviewSpacing)}};
            return {true, {}};
        }
        auto predicates = readPredicates(false);
        expect('-');
        return {true, predicates};
    }
    std::shared_ptr<UIView> readView() {
        expect('[');
        auto name = readName();
        auto found = views_.find(name);
        if (found == views_.end()) fail("\"" + name + "\" is not a key in the views dictionary");
        auto view = presentView(*found);
        if (peek() == '(') {
            for (const auto& predicate : readPredicates(true)) {
                // Another view is compared on the same dimension: "[a(==b)]" ties width to width,
                // and with "V:" height to height.
                auto size = vertical_ ? NSLayoutAttribute::height : NSLayoutAttribute::width;
                add(view, size, predicate.relation, predicate.view,
                    predicate.view ? size : NSLayoutAttribute::notAnAttribute, predicate.view ? 0 : predicate.constant,
                    predicate.priority);
            }
        }
        expect(']');
        return view;
    }
    // The key type is const to match the map's value_type. With a plain std::string key the
    // argument would be converted to a temporary, and the returned reference would dangle.
    const std::shared_ptr<UIView>& presentView(const std::pair<const std::string, std::shared_ptr<UIView>>& entry) {
        if (!entry.second) fail("the views dictionary holds no view for \"" + entry.first + "\"");
        return entry.second;
    }
    NSLayoutAttribute leadingEdge() const { return vertical_ ? NSLayoutAttribute::top : NSLayoutAttribute::leading; }
    NSLayoutAttribute trailingEdge() const {
        return vertical_ ? NSLayoutAttribute::bottom : NSLayoutAttribute::trailing;
    }
    std::shared_ptr<UIView> superviewOf(const std::shared_ptr<UIView>& view) {
        auto superview = view->superview();
        if (!superview) fail("unable to interpret '|' character, because the related view doesn't have a superview");
        return superview;
    }
    void pinToSuperview(const std::shared_ptr<UIView>& view, bool leading, bool hasConnection,
                        const std::vector<Predicate>& connection) {
        auto superview = superviewOf(view);
        auto predicates = hasConnection ? connection : std::vector{Predicate{}};
        for (const auto& predicate : predicates) {
            // The far edge puts the superview first, so a positive constant measures inward on
            // both sides. "[a]-(>=20)-|" becomes superview.trailing >= a.trailing + 20: with the
            // superview ending at 300, a ends at 280 or before.
            if (leading)
                add(view, leadingEdge(), predicate.relation, superview, leadingEdge(), predicate.constant,
                    predicate.priority);
            else
                add(superview, trailingEdge(), predicate.relation, view, trailingEdge(), predicate.constant,
                    predicate.priority);
        }
    }
    void between(const std::shared_ptr<UIView>& previous, const std::shared_ptr<UIView>& next, bool hasConnection,
                 const std::vector<Predicate>& connection) {
        // No connection means the views touch (0), a bare "-" means 8, and anything else is taken
        // as written.
        auto predicates = !hasConnection       ? std::vector{Predicate{}}
                          : connection.empty() ? std::vector{Predicate::spacing(standardSpacing)}
                                               : connection;
        for (const auto& predicate : predicates)
            add(next, leadingEdge(), predicate.relation, previous, trailingEdge(), predicate.constant,
                predicate.priority);
    }
    void align(const std::vector<std::shared_ptr<UIView>>& chain, NSLayoutFormatOptions options) {
        static constexpr std::pair<NSLayoutFormatOptions, NSLayoutAttribute> alignments[] = {
            {NSLayoutFormatOptions::alignAllLeft, NSLayoutAttribute::left},
            {NSLayoutFormatOptions::alignAllRight, NSLayoutAttribute::right},
            {NSLayoutFormatOptions::alignAllTop, NSLayoutAttribute::top},
            {NSLayoutFormatOptions::alignAllBottom, NSLayoutAttribute::bottom},
            {NSLayoutFormatOptions::alignAllLeading, NSLayoutAttribute::leading},
            {NSLayoutFormatOptions::alignAllTrailing, NSLayoutAttribute::trailing},
            {NSLayoutFormatOptions::alignAllCenterX, NSLayoutAttribute::centerX},
            {NSLayoutFormatOptions::alignAllCenterY, NSLayoutAttribute::centerY}};
        for (const auto& [option, attribute] : alignments) {
            if (!Base::contains(options, option)) continue;
            // Links neighbours in a chain, so three views need two constraints per option and a
            // single view needs none. The empty braces give the default priority, required.
            for (std::size_t i = 1; i < chain.size(); ++i)
                add(chain[i - 1], attribute, NSLayoutRelation::equal, chain[i], attribute, 0, {});
        }
    }
    void add(const std::shared_ptr<UIView>& item, NSLayoutAttribute attribute, NSLayoutRelation relation,
             const std::shared_ptr<UIView>& toItem, NSLayoutAttribute toAttribute, CGFloat constant,
             UILayoutPriority priority) {
        auto constraint = NSLayoutConstraint::create(item, attribute, relation, toItem, toAttribute, 1, constant);
        // The constraint is still inactive here, which is what allows its priority to go from the
        // initial 1000 to an optional one.
        constraint->setPriority(priority);
        constraints_.push_back(std::move(constraint));
    }

    const std::string& format_;
    const std::map<std::string, CGFloat>& metrics_;
    const std::map<std::string, std::shared_ptr<UIView>>& views_;
    std::size_t position_ = 0;
    bool vertical_ = false;
    std::vector<std::shared_ptr<NSLayoutConstraint>> constraints_;
};

}  // namespace

// The constraints come back inactive, in the order the format was read, with the alignment ones
// last.
std::vector<std::shared_ptr<NSLayoutConstraint>> NSLayoutConstraint::constraints(
    const std::string& withVisualFormat, NSLayoutFormatOptions options, const std::map<std::string, CGFloat>& metrics,
    const std::map<std::string, std::shared_ptr<UIView>>& views) {
    return Parser(withVisualFormat, metrics, views).parse(options);
}

}  // namespace UIKit
