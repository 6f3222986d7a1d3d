#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/UIKit/Views/UIView.hpp"

namespace Testing {

// What is wrong with a laid-out view tree as a user would see it, each finding one line naming the views
// (class and accessibility identifier). Run after layoutIfNeeded().
//
//   OS::OSLogCapture log;
//   screen->layoutIfNeeded();
//   auto audit = Testing::LayoutAudit::of(screen, log.entries());
//   EXPECT_EQ(audit.overlaps, std::vector<std::string>{});
struct LayoutAudit {
    // Messages of required constraints broken for contradicting each other.
    std::vector<std::string> conflicts;
    // Views whose frame the constraints leave open.
    std::vector<std::string> ambiguous;
    // Shown siblings whose frames share some area (beyond half a point).
    std::vector<std::string> overlaps;
    // Shown controls reaching outside the root's bounds.
    std::vector<std::string> controlsOutside;
    // Shown labels whose text is cut or needs more room than their bounds.
    std::vector<std::string> textsCut;

    // Views the overlap check passes over: a pair overlaps only when neither is allowed to.
    using Exemption = bool (*)(const UIKit::UIView& view);
    static LayoutAudit of(const std::shared_ptr<UIKit::UIView>& root, const std::vector<std::string>& logTexts,
                          Exemption mayOverlap = nullptr);
};

// A view as the audit names it: its class, and its accessibility identifier when it has one.
std::string describeView(const UIKit::UIView& view);

}  // namespace Testing
