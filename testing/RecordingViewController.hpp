#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/UIKit/Presentation/UIViewController.hpp"

namespace Testing {

// A view controller that writes its loading and appearance callbacks to a log shared with others, as
// "<name>.viewDidLoad", "<name>.viewWillAppear animated" (the word only when animated) and so on, so tests
// can check their order.
class RecordingViewController : public UIKit::UIViewController {
public:
    using Log = std::vector<std::string>;

    static std::shared_ptr<RecordingViewController> create(std::string name, std::shared_ptr<Log> log);

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    RecordingViewController(std::string name, std::shared_ptr<Log> log);
    void record(const std::string& callback, bool animated = false);

    std::string name_;
    std::shared_ptr<Log> log_;
};

}  // namespace Testing
