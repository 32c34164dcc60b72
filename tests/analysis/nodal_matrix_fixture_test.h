#pragma once
// Nodal matrices of random networks in compressed columns, for the factorisations' tests.
#include <cmath>
#include <map>
#include <random>
#include <vector>

// The nodal matrix of a random connected network of `points` points (the last one held at 0 V) in
// compressed columns, both triangles; with `ring`, the points in one series loop instead.
struct Nodal {
    int n = 0;
    std::vector<int> start, row;
    std::vector<double> value;
};

inline Nodal RandomNodal(int points, unsigned seed, double scale = 1, bool ring = false) {
    std::mt19937 random(seed);
    std::map<std::pair<int, int>, double> entries;
    const int n = points - 1;
    auto link = [&](int a, int b) {
        const double g =
            scale / std::round(std::pow(10.0, std::uniform_real_distribution<double>(0, 4)(random)));
        if (a < n) entries[{a, a}] += g;
        if (b < n) entries[{b, b}] += g;
        if (a < n && b < n) entries[{a, b}] -= g, entries[{b, a}] -= g;
    };
    for (int i = 1; i < points; ++i)
        link(ring ? i - 1 : std::uniform_int_distribution<int>(0, i - 1)(random), i);
    if (ring && points > 2) link(points - 1, 0);
    for (int k = 0; k < 2 * points && !ring; ++k) {
        const int a = std::uniform_int_distribution<int>(0, points - 1)(random);
        const int b = std::uniform_int_distribution<int>(0, points - 1)(random);
        if (a != b) link(a, b);
    }
    Nodal m;
    m.n = n;
    std::vector<std::vector<std::pair<int, double>>> columns(static_cast<size_t>(n));
    for (const auto& [at, v] : entries) columns[static_cast<size_t>(at.second)].emplace_back(at.first, v);
    for (const auto& column : columns) {
        m.start.push_back(static_cast<int>(m.row.size()));
        for (const auto& [r, v] : column) m.row.push_back(r), m.value.push_back(v);
    }
    m.start.push_back(static_cast<int>(m.row.size()));
    return m;
}

// The largest |A x − b| over the largest |b|.
inline double RelativeResidual(const Nodal& m, const std::vector<double>& x, const std::vector<double>& b) {
    std::vector<double> r = b;
    for (int c = 0; c < m.n; ++c)
        for (int p = m.start[static_cast<size_t>(c)]; p < m.start[static_cast<size_t>(c) + 1]; ++p)
            r[static_cast<size_t>(m.row[static_cast<size_t>(p)])] -=
                m.value[static_cast<size_t>(p)] * x[static_cast<size_t>(c)];
    double worst = 0, bMax = 0;
    for (size_t i = 0; i < r.size(); ++i)
        worst = std::max(worst, std::abs(r[i])), bMax = std::max(bMax, std::abs(b[i]));
    return worst / bMax;
}
