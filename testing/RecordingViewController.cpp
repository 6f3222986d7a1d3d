#include "testing/RecordingViewController.hpp"

namespace Testing {

std::shared_ptr<RecordingViewController> RecordingViewController::create(std::string name, std::shared_ptr<Log> log) {
    return std::shared_ptr<RecordingViewController>(new RecordingViewController(std::move(name), std::move(log)));
}

RecordingViewController::RecordingViewController(std::string name, std::shared_ptr<Log> log)
    : name_(std::move(name)), log_(std::move(log)) {}

void RecordingViewController::record(const std::string& callback, bool animated) {
    log_->push_back(name_ + "." + callback + (animated ? " animated" : ""));
}

void RecordingViewController::loadView() {
    record("loadView");
    UIViewController::loadView();
}

void RecordingViewController::viewDidLoad() {
    record("viewDidLoad");
}
void RecordingViewController::viewWillAppear(bool animated) {
    record("viewWillAppear", animated);
}
void RecordingViewController::viewDidAppear(bool animated) {
    record("viewDidAppear", animated);
}
void RecordingViewController::viewWillDisappear(bool animated) {
    record("viewWillDisappear", animated);
}
void RecordingViewController::viewDidDisappear(bool animated) {
    record("viewDidDisappear", animated);
}

}  // namespace Testing
