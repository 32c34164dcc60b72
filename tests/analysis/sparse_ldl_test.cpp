// The row-by-row LDLᵀ factorisation on nodal matrices of random networks.
#include "analysis/sparse_ldl.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// |b − A x| against |A| |x| + |b| (largest magnitudes, |A| by rows): what a backward-stable
// solve keeps to a few roundings whatever the matrix's condition.
double BackwardError(const Nodal& m, const std::vector<double>& x, const std::vector<double>& b) {
    std::vector<double> rowSum(static_cast<size_t>(m.n), 0.0);
    for (int c = 0; c < m.n; ++c)
        for (int p = m.start[static_cast<size_t>(c)]; p < m.start[static_cast<size_t>(c) + 1]; ++p)
            rowSum[static_cast<size_t>(m.row[static_cast<size_t>(p)])] +=
                std::abs(m.value[static_cast<size_t>(p)]);
    double aNorm = 0, xNorm = 0, bNorm = 0;
    for (int i = 0; i < m.n; ++i) {
        aNorm = std::max(aNorm, rowSum[static_cast<size_t>(i)]);
        xNorm = std::max(xNorm, std::abs(x[static_cast<size_t>(i)]));
        bNorm = std::max(bNorm, std::abs(b[static_cast<size_t>(i)]));
    }
    return RelativeResidual(m, x, b) * bNorm / (aNorm * xNorm + bNorm);
}

// A series loop is taken by halves: each pivot links to at most the two that bound its part, so
// the factor holds at most two entries per pivot, and it solves to a few roundings.
TEST(SparseLdl, SeriesLoopsAreTakenByHalves) {
    for (int points : {2, 3, 4, 5, 6, 7, 60, 101}) {
        const Nodal m = RandomNodal(points, 4, 1, true);
        SparseLdl ldl;
        ASSERT_EQ(1, ldl.Analyse(m.n, m.start.data(), m.row.data()));
        EXPECT_LE(ldl.FactorEntries(), 2L * m.n) << points;
        ASSERT_EQ(1, ldl.Factor(m.value.data()));
        const std::vector<double> b = RightSide(m.n);
        EXPECT_LT(BackwardError(m, Solved(ldl, b), b), 1e-15) << points;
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

// Numbers changed around one or two points factorise again only where they reach: to the bit
// what a whole factorisation gives, on a random network and on a series loop (whose factor is a
// forest), and after a refused change as if it had never come.
TEST(SparseLdl, ARefactorisationOfAFewPointsIsAWholeOne) {
    for (const auto& [points, loop] :
         {std::pair(60, false), std::pair(61, true), std::pair(7, true), std::pair(401, true)}) {
        Nodal m = RandomNodal(points, 9, 1, loop);
        SparseLdl kept;
        ASSERT_EQ(1, kept.Analyse(m.n, m.start.data(), m.row.data()));
        ASSERT_EQ(1, kept.Factor(m.value.data()));
        const std::vector<double> b = RightSide(m.n);
        auto scaleAround = [&](std::vector<double>& value, int u, double by) {
            for (int c = 0; c < m.n; ++c)
                for (int p = m.start[static_cast<size_t>(c)]; p < m.start[static_cast<size_t>(c) + 1]; ++p)
                    if (c == u || m.row[static_cast<size_t>(p)] == u) value[static_cast<size_t>(p)] *= by;
        };
        for (const std::vector<int>& changed : {std::vector<int>{0}, std::vector<int>{m.n - 1},
                                                std::vector<int>{m.n / 2, 1}, std::vector<int>{m.n / 3}}) {
            for (int u : changed) scaleAround(m.value, u, 1.7);
            ASSERT_EQ(1, kept.Refactor(m.value.data(), changed)) << points;
            SparseLdl fresh;
            ASSERT_EQ(1, fresh.Analyse(m.n, m.start.data(), m.row.data()));
            ASSERT_EQ(1, fresh.Factor(m.value.data()));
            EXPECT_EQ(Solved(fresh, b), Solved(kept, b)) << points << " " << changed[0];
        }
        std::vector<double> bad = m.value;
        scaleAround(bad, m.n / 2, std::numeric_limits<double>::quiet_NaN());
        EXPECT_EQ(0, kept.Refactor(bad.data(), {m.n / 2})) << points;
        ASSERT_EQ(1, kept.Factor(m.value.data()));
        scaleAround(m.value, 2, 0.6);
        ASSERT_EQ(1, kept.Refactor(m.value.data(), {2}));
        SparseLdl fresh;
        ASSERT_EQ(1, fresh.Analyse(m.n, m.start.data(), m.row.data()));
        ASSERT_EQ(1, fresh.Factor(m.value.data()));
        EXPECT_EQ(Solved(fresh, b), Solved(kept, b)) << points;
    }
}

}  // namespace
