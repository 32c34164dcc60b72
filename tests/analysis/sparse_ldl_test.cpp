// The row-by-row LDLᵀ factorisation on nodal matrices of random networks.
#include "analysis/sparse_ldl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "analysis/nodal_matrix_fixture_test.h"

namespace {

std::vector<double> Solved(SparseLdl& ldl, const std::vector<double>& b) {
    std::vector<double> x = b;
    ldl.Solve(x.data());
    return x;
}

std::vector<double> RightSide(int n) {
    std::vector<double> b(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) b[static_cast<size_t>(i)] = std::sin(i + 1);
    return b;
}

// New numbers of one pattern factorise and solve as a fresh analysis of them does, to the bit.
TEST(SparseLdl, NewNumbersOfOnePatternSolveAsAFreshAnalysisDoes) {
    for (const auto& [points, seed] : {std::pair(2, 1u), std::pair(30, 2u), std::pair(400, 5u)}) {
        Nodal m = RandomNodal(points, seed);
        SparseLdl kept;
        ASSERT_EQ(1, kept.Analyse(m.n, m.start.data(), m.row.data()));
        const std::vector<double> b = RightSide(m.n);
        for (double scale : {1.0, 1e-3, 7.5}) {
            m.value = RandomNodal(points, seed, scale).value;
            ASSERT_EQ(1, kept.Factor(m.value.data())) << points << " " << scale;
            const std::vector<double> x = Solved(kept, b);
            EXPECT_LT(RelativeResidual(m, x, b), 1e-12) << points << " " << scale;
            SparseLdl fresh;
            ASSERT_EQ(1, fresh.Analyse(m.n, m.start.data(), m.row.data()));
            ASSERT_EQ(1, fresh.Factor(m.value.data()));
            EXPECT_EQ(Solved(fresh, b), x) << points << " " << scale;
        }
    }
}

// A series loop is taken from both ends towards its middle: still without fill, and solved.
TEST(SparseLdl, SeriesLoopsStayWithoutFill) {
    for (int points : {2, 3, 4, 5, 6, 7, 60, 101}) {
        const Nodal m = RandomNodal(points, 4, 1, true);
        SparseLdl ldl;
        ASSERT_EQ(1, ldl.Analyse(m.n, m.start.data(), m.row.data()));
        EXPECT_EQ(m.n - 1, ldl.FactorEntries()) << points;
        ASSERT_EQ(1, ldl.Factor(m.value.data()));
        const std::vector<double> b = RightSide(m.n);
        EXPECT_LT(RelativeResidual(m, Solved(ldl, b), b), 1e-12) << points;
    }
}

// A zero or non-finite pivot is refused, and the next numbers factorise as if it had never come.
TEST(SparseLdl, ARefusedFactorisationLeavesNoTrace) {
    Nodal m = RandomNodal(60, 3);
    const std::vector<double> good = m.value, b = RightSide(m.n);
    SparseLdl ldl;
    ASSERT_EQ(1, ldl.Analyse(m.n, m.start.data(), m.row.data()));
    ASSERT_EQ(1, ldl.Factor(good.data()));
    const std::vector<double> expected = Solved(ldl, b);

    // A point that nothing touches any more: its row and column are zeros.
    const int cut = m.n / 2;
    std::vector<double> isolated = good;
    for (int c = 0; c < m.n; ++c)
        for (int p = m.start[static_cast<size_t>(c)]; p < m.start[static_cast<size_t>(c) + 1]; ++p)
            if (c == cut || m.row[static_cast<size_t>(p)] == cut) isolated[static_cast<size_t>(p)] = 0;
    std::vector<double> notANumber = good;
    notANumber[static_cast<size_t>(m.start[3])] = std::numeric_limits<double>::quiet_NaN();
    for (const std::vector<double>* bad : {&isolated, &notANumber}) {
        EXPECT_EQ(0, ldl.Factor(bad->data()));
        ASSERT_EQ(1, ldl.Factor(good.data()));
        EXPECT_EQ(expected, Solved(ldl, b));
    }
}

}  // namespace
