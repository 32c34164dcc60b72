// The supernodal Cholesky factorisation on nodal matrices of random networks.
#include "analysis/supernodal_cholesky.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "analysis/nodal_matrix_fixture_test.h"
#include "analysis/nodal_solver.h"

namespace {

TEST(SupernodalCholesky, SolvesAndRefactorisesNewNumbersOfOnePattern) {
    Nodal m = RandomNodal(400, 5);
    SupernodalCholesky chol;
    ASSERT_EQ(1, chol.Analyse(m.n, m.start.data(), m.row.data()));
    std::vector<double> b(static_cast<size_t>(m.n));
    for (int i = 0; i < m.n; ++i) b[static_cast<size_t>(i)] = std::sin(i);
    for (double scale : {1.0, 1e-3, 7.5}) {  // new numbers, the same pattern
        const Nodal numbers = RandomNodal(400, 5, scale);
        m.value = numbers.value;
        ASSERT_EQ(1, chol.Factor(m.value.data())) << scale;
        std::vector<double> x = b;
        chol.Solve(x.data());
        EXPECT_LT(RelativeResidual(m, x, b), 1e-12) << scale;
        // The same numbers factorised again give the same solution to the last bit.
        ASSERT_EQ(1, chol.Factor(m.value.data()));
        std::vector<double> again = b;
        chol.Solve(again.data());
        EXPECT_EQ(x, again);
    }
    // A matrix that is not positive definite is refused.
    m.value[static_cast<size_t>(m.start[3])] = -1;
    EXPECT_EQ(0, chol.Factor(m.value.data()));
    // A second pattern in the same object.
    const Nodal other = RandomNodal(50, 9);
    ASSERT_EQ(1, chol.Analyse(other.n, other.start.data(), other.row.data()));
    ASSERT_EQ(1, chol.Factor(other.value.data()));
}

// A network whose factor fills densely goes the dense-block way; what it shows must not depend on
// the numbers the workspace factorised before, and its currents balance at every node.
TEST(SupernodalCholesky, ADenselyFillingNetworkSolvesAsAnyOther) {
    std::mt19937 rng(17);
    const int nodes = 2000;
    auto value = [&] {
        return std::round(std::pow(10.0, std::uniform_real_distribution<double>(0, 4)(rng)));
    };
    NodalNetwork net;
    net.nodeCount = nodes;
    net.grounded.assign(nodes, 0);
    net.grounded[0] = 1;
    net.branches.push_back({NodalBranchType::Source, 1, 0, 6, 0.5, 1, 0});
    for (int i = 1; i < nodes; ++i)
        net.branches.push_back({NodalBranchType::Resistor, std::uniform_int_distribution<int>(0, i - 1)(rng),
                                i, value(), 0, 1, 0});
    for (int k = 0; k < 3 * nodes; ++k)
        net.branches.push_back({NodalBranchType::Resistor,
                                std::uniform_int_distribution<int>(0, nodes - 1)(rng),
                                std::uniform_int_distribution<int>(0, nodes - 1)(rng), value(), 0, 1, 0});
    NodalNetwork other = net;
    for (size_t k = 1; k < other.branches.size(); k += 3) other.branches[k].value *= 1.5;

    NodalWorkspace kept;
    NodalSolution fresh, before, reused;
    ASSERT_TRUE(SolveLabNetwork(net, fresh));
    ASSERT_TRUE(SolveLabNetwork(other, before, kept));
    ASSERT_TRUE(SolveLabNetwork(net, reused, kept));
    EXPECT_EQ(fresh.current, reused.current);
    EXPECT_EQ(fresh.potential, reused.potential);
    EXPECT_EQ(1, kept.Analyses());

    std::vector<double> balance(static_cast<size_t>(nodes), 0.0);
    double largest = 0;
    for (size_t k = 0; k < net.branches.size(); ++k) {
        const NodalBranch& br = net.branches[k];
        const double flow = br.type == NodalBranchType::Source ? -fresh.current[k] : fresh.current[k];
        balance[static_cast<size_t>(br.p)] -= flow;
        balance[static_cast<size_t>(br.q)] += flow;
        largest = std::max(largest, std::abs(flow));
    }
    EXPECT_GT(largest, 0);
    for (double b : balance) ASSERT_LE(std::abs(b), 1e-12 * largest);
}

}  // namespace
