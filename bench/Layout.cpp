// Laying out a screen: a window of 375 × 812 with a column of 24 rows, each a stack of a label, a
// field and a square button (about 100 views, 600 solver constraints), from scratch and after one
// changed constant, beside the solver alone building and moving the same system; a keystroke (a
// label's intrinsic width changing) through the whole pass, and as many keystrokes as rows touched.
// Then the sign-in screen itself at 375 × 667: from scratch beside the solver alone on its
// constraints, and a character typed into its username field (or taken out again) with the pass after.
#include <benchmark/benchmark.h>

#include <tuple>

#include "Platform/UIKit/Application/UIWindow.hpp"
#include "Platform/UIKit/Layout/LayoutEngine.hpp"
#include "Platform/UIKit/Layout/LayoutSolver.hpp"
#include "Platform/UIKit/Layout/UILayoutGuide.hpp"
#include "Platform/UIKit/Text/TextInputActions.hpp"
#include "Platform/UIKit/Views/UIStackView.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/SignInUsernamePasswordView.hpp"
#include "bench/Anchors.hpp"
#include "testing/IntrinsicSizeView.hpp"

namespace {

using UIKit::CGRect;
using UIKit::CGSize;
using UIKit::LayoutSolver;
using UIKit::NSLayoutConstraint;
using UIKit::UIStackView;
using UIKit::UIView;

constexpr int rowCount = 24;

using Sized = Testing::IntrinsicSizeView;

struct Screen {
    std::shared_ptr<UIKit::UIWindow> window = UIKit::UIWindow::create(CGRect(0, 0, 375, 812));
    std::shared_ptr<NSLayoutConstraint> top;
    std::vector<std::shared_ptr<Sized>> labels;

    explicit Screen(bool laidOut = true) {
        window->setSafeAreaInsets({44, 0, 34, 0});
        auto column = UIStackView::create();
        column->setTranslatesAutoresizingMaskIntoConstraints(false);
        column->setAxis(NSLayoutConstraint::Axis::vertical);
        column->setSpacing(8);
        window->addSubview(column);
        const auto& safeArea = window->safeAreaLayoutGuide();
        top = column->topAnchor().constraintEqualTo(safeArea->topAnchor(), 16);
        NSLayoutConstraint::activate({top, column->leadingAnchor().constraintEqualTo(safeArea->leadingAnchor(), 16),
                                      column->trailingAnchor().constraintEqualTo(safeArea->trailingAnchor(), -16)});
        for (int i = 0; i < rowCount; ++i) {
            auto row = UIStackView::create();
            row->setSpacing(8);
            row->setAlignment(UIStackView::Alignment::center);
            auto title = Sized::create({80, 20});
            auto field = Sized::create({150, 30});
            field->setContentHuggingPriority(200, NSLayoutConstraint::Axis::horizontal);
            auto button = UIView::create();
            row->addArrangedSubview(title);
            row->addArrangedSubview(field);
            row->addArrangedSubview(button);
            NSLayoutConstraint::activate({button->widthAnchor().constraintEqualToConstant(44),
                                          button->heightAnchor().constraintEqualTo(button->widthAnchor())});
            column->addArrangedSubview(row);
            labels.push_back(title);
        }
        if (laidOut) window->layoutIfNeeded();
    }
};

// The same system in a solver of its own.
struct Replay {
    LayoutSolver solver;
    std::vector<LayoutSolver::Constraint> constraints;

    Replay(std::size_t variables, const std::vector<LayoutSolver::Entry>& entries) {
        for (std::size_t i = 0; i < variables; ++i) solver.addVariable();
        for (const auto& entry : entries)
            constraints.push_back(*solver.addConstraint(entry.expression, entry.relation, entry.priority).constraint);
    }
};

// A pass after each change; the change alternates between two states.
template <class Change>
void layoutAfter(benchmark::State& state, Change change) {
    Screen screen;
    bool flip = false;
    for (auto _ : state) {
        change(screen, flip = !flip);
        screen.window->layoutIfNeeded();
    }
}

// The first pass over a screen made, not yet laid out, outside the timing.
template <class Screen>
void firstPass(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            Screen screen(false);
            state.ResumeTiming();
            screen.window->layoutIfNeeded();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}

// The solver alone building the system the screen's first pass left.
template <class Screen>
void solverBuilding(benchmark::State& state) {
    Screen screen;
    const auto& solver = UIKit::LayoutEngine::solver(*screen.window);
    auto entries = solver.entries();
    state.counters["constraints"] = static_cast<double>(entries.size());
    for (auto _ : state) {
        Replay replay(solver.variableCount(), entries);
        benchmark::DoNotOptimize(replay.constraints.data());
    }
}

void layoutFromScratch(benchmark::State& state) {
    firstPass<Screen>(state);
}
BENCHMARK(layoutFromScratch)->Unit(benchmark::kMicrosecond);

void solverFromScratch(benchmark::State& state) {
    solverBuilding<Screen>(state);
}
BENCHMARK(solverFromScratch)->Unit(benchmark::kMicrosecond);
BENCH_ANCHOR(layoutFromScratch, solverFromScratch);

void layoutAfterOneConstant(benchmark::State& state) {
    layoutAfter(state, [](Screen& screen, bool flip) { screen.top->setConstant(flip ? 17 : 16); });
}
BENCHMARK(layoutAfterOneConstant)->Unit(benchmark::kMicrosecond);

void solverAfterOneConstant(benchmark::State& state) {
    Screen screen;
    const auto& solver = UIKit::LayoutEngine::solver(*screen.window);
    auto handle = UIKit::LayoutEngine::solverConstraint(*screen.window, *screen.top);
    auto entries = solver.entries();
    std::size_t index = 0;
    while (entries[index].constraint != *handle) ++index;
    Replay replay(solver.variableCount(), entries);
    bool flip = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(replay.solver.setConstant(replay.constraints[index], (flip = !flip) ? -17 : -16));
}
BENCHMARK(solverAfterOneConstant)->Unit(benchmark::kMicrosecond);
BENCH_ANCHOR(layoutAfterOneConstant, solverAfterOneConstant);

void layoutAfterKeystroke(benchmark::State& state) {
    layoutAfter(state, [](Screen& screen, bool flip) { screen.labels.front()->setSize({flip ? 88.0 : 80.0, 20}); });
}
BENCHMARK(layoutAfterKeystroke)->Unit(benchmark::kMicrosecond);
BENCH_ANCHOR(layoutAfterKeystroke, solverAfterOneConstant);

// The cost of a pass as it grows with the rows whose label changed.
void layoutAfterKeystrokesInRows(benchmark::State& state) {
    auto rows = static_cast<std::size_t>(state.range(0));
    layoutAfter(state, [rows](Screen& screen, bool flip) {
        for (std::size_t i = 0; i < rows; ++i) screen.labels[i]->setSize({flip ? 88.0 : 80.0, 20});
    });
    state.SetComplexityN(state.range(0));
}
BENCHMARK(layoutAfterKeystrokesInRows)
    ->Arg(1)
    ->Arg(3)
    ->Arg(6)
    ->Arg(12)
    ->Arg(24)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

struct SignInScreen {
    std::shared_ptr<UIKit::UIWindow> window = UIKit::UIWindow::create(CGRect(0, 0, 375, 667));
    std::shared_ptr<SiltraKit::SignInUsernamePasswordView> view = SiltraKit::SignInUsernamePasswordView::create();

    explicit SignInScreen(bool laidOut = true) {
        window->makeKeyAndVisible();
        view->setFrame(window->bounds());
        window->addSubview(view);
        if (laidOut) window->layoutIfNeeded();
    }
};

void signInFromScratch(benchmark::State& state) {
    firstPass<SignInScreen>(state);
}
BENCHMARK(signInFromScratch)->Unit(benchmark::kMicrosecond);

void signInSolverFromScratch(benchmark::State& state) {
    solverBuilding<SignInScreen>(state);
}
BENCHMARK(signInSolverFromScratch)->Unit(benchmark::kMicrosecond);
BENCH_ANCHOR(signInFromScratch, signInSolverFromScratch);

void signInAfterKeystroke(benchmark::State& state) {
    SignInScreen screen;
    const auto& field = screen.view->usernameFormField()->textField();
    UIKit::UserActions::focus(field);
    bool typed = false;
    for (auto _ : state) {
        if ((typed = !typed))
            UIKit::UserActions::type(field, "a");
        else
            UIKit::UserActions::deleteBackward(field);
        screen.window->layoutIfNeeded();
    }
}
BENCHMARK(signInAfterKeystroke)->Unit(benchmark::kMicrosecond);

// The solver alone making the changes a keystroke makes to the sign-in screen's system (the constants
// that differ between the screen with and without the character), back and forth.
void signInSolverAfterKeystroke(benchmark::State& state) {
    SignInScreen screen;
    const auto& field = screen.view->usernameFormField()->textField();
    UIKit::UserActions::focus(field);
    screen.window->layoutIfNeeded();
    const auto& solver = UIKit::LayoutEngine::solver(*screen.window);
    auto before = solver.entries();
    UIKit::UserActions::type(field, "a");
    screen.window->layoutIfNeeded();
    auto after = solver.entries();
    Replay replay(solver.variableCount(), before);
    std::vector<std::tuple<std::size_t, double, double>> changes;  // index, constant before, after
    for (std::size_t i = 0; i < before.size(); ++i)
        for (const auto& entry : after)
            if (entry.constraint == before[i].constraint && entry.expression.constant != before[i].expression.constant)
                changes.emplace_back(i, before[i].expression.constant, entry.expression.constant);
    state.counters["changed"] = static_cast<double>(changes.size());
    bool typed = false;
    for (auto _ : state) {
        typed = !typed;
        for (const auto& [index, from, to] : changes)
            benchmark::DoNotOptimize(replay.solver.setConstant(replay.constraints[index], typed ? to : from));
    }
}
BENCHMARK(signInSolverAfterKeystroke)->Unit(benchmark::kMicrosecond);
BENCH_ANCHOR(signInAfterKeystroke, signInSolverAfterKeystroke);

}  // namespace
