#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "Platform/UIKit/Application/UIApplication.hpp"

namespace {

using UIKit::UIApplication;
using UIKit::UIBackgroundTaskIdentifier;

TEST(UIApplication, sharedIsOneObject) {
    EXPECT_EQ(UIApplication::shared(), UIApplication::shared());
}

TEST(UIApplication, runningTasksAreThoseBegunAndNotYetEnded) {
    auto application = UIApplication::shared();
    auto first = application->beginBackgroundTask("https://example.test/a", nullptr);
    auto second = application->beginBackgroundTask(std::nullopt, [] {});
    auto third = application->beginBackgroundTask("https://example.test/c", [] {});
    EXPECT_NE(first, UIBackgroundTaskIdentifier::invalid());
    EXPECT_NE(first, second);

    application->endBackgroundTask(second);
    application->endBackgroundTask(second);
    application->endBackgroundTask(UIBackgroundTaskIdentifier::invalid());

    EXPECT_EQ(application->backgroundTasks(),
              (std::vector<UIApplication::BackgroundTask>{{first, "https://example.test/a"},
                                                          {third, "https://example.test/c"}}));
    application->endBackgroundTask(first);
    application->endBackgroundTask(third);
    EXPECT_TRUE(application->backgroundTasks().empty());
}

TEST(UIApplication, expiringRunsEachHandlerOnceAndKeepsTasksTheirHandlersDoNotEnd) {
    auto application = UIApplication::shared();
    int endingCalls = 0;
    int lingeringCalls = 0;
    UIBackgroundTaskIdentifier ending;
    ending = application->beginBackgroundTask("ending", [&] {
        ++endingCalls;
        application->endBackgroundTask(ending);
    });
    auto lingering = application->beginBackgroundTask("lingering", [&] { ++lingeringCalls; });
    auto withoutHandler = application->beginBackgroundTask("no handler", nullptr);

    application->expireBackgroundTasks();
    application->expireBackgroundTasks();

    EXPECT_EQ(endingCalls, 1);
    EXPECT_EQ(lingeringCalls, 1);
    EXPECT_EQ(application->backgroundTasks(),
              (std::vector<UIApplication::BackgroundTask>{{lingering, "lingering"}, {withoutHandler, "no handler"}}));
    // A task begun after the others ran out gets its own time.
    auto later = application->beginBackgroundTask("later", [&] { ++lingeringCalls; });
    application->expireBackgroundTasks();
    EXPECT_EQ(lingeringCalls, 2);
    for (auto identifier : {lingering, withoutHandler, later}) application->endBackgroundTask(identifier);
}

TEST(UIApplication, networkActivityIndicatorKeepsTheLastValueSet) {
    auto application = UIApplication::shared();
    EXPECT_FALSE(application->isNetworkActivityIndicatorVisible());
    application->setNetworkActivityIndicatorVisible(true);
    EXPECT_TRUE(application->isNetworkActivityIndicatorVisible());
    application->setNetworkActivityIndicatorVisible(false);
    EXPECT_FALSE(application->isNetworkActivityIndicatorVisible());
}

TEST(UIApplication, tasksBegunAndEndedOnManyThreadsGetDistinctIdentifiers) {
    auto application = UIApplication::shared();
    constexpr int threadCount = 6;
    constexpr int tasksPerThread = 200;
    std::vector<std::vector<UIBackgroundTaskIdentifier>> begun(threadCount);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < tasksPerThread; ++i) {
                begun[t].push_back(application->beginBackgroundTask(std::nullopt, [] {}));
                if (i % 2 == 1) application->endBackgroundTask(begun[t][i - 1]);
                application->backgroundTasks();
            }
        });
    }
    std::thread expiring([&] {
        for (int i = 0; i < 50; ++i) application->expireBackgroundTasks();
    });
    for (auto& thread : threads) thread.join();
    expiring.join();

    std::set<std::int64_t> distinct;
    for (const auto& identifiers : begun) {
        for (auto identifier : identifiers) distinct.insert(identifier.rawValue);
    }
    EXPECT_EQ(distinct.size(), std::size_t{threadCount * tasksPerThread});
    EXPECT_EQ(application->backgroundTasks().size(), std::size_t{threadCount * tasksPerThread / 2});
    for (const auto& task : application->backgroundTasks()) application->endBackgroundTask(task.identifier);
}

}  // namespace
