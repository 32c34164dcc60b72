#include "analysis/nodal_solver.h"

#include <Eigen/Dense>
#include <Eigen/Sparse>
#include <Eigen/SparseCholesky>
#include <Eigen/SparseLU>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kEps = 1e-7;
// Below this many unknowns a dense factorisation is faster than the sparse one.
constexpr int kDenseLimit = 80;

using Triplets = std::vector<Eigen::Triplet<double>>;

// One factorisation of the system matrix, dense or sparse by size, with the residual test
// and one step of iterative refinement.
class SystemMatrix {
  public:
    int Factor(int n, const Triplets& t) {
        n_ = n;
        rowNorm_ = 0;
        Eigen::VectorXd rowSum = Eigen::VectorXd::Zero(n);
        for (const auto& e : t) rowSum(e.row()) += std::abs(e.value());
        if (n > 0) rowNorm_ = rowSum.maxCoeff();
        sparse_.resize(n, n);
        sparse_.setFromTriplets(t.begin(), t.end());
        dense_ = n <= kDenseLimit;
        if (dense_) {
            denseLu_.compute(Eigen::MatrixXd(sparse_));
            return 1;
        }
        sparse_.makeCompressed();
        sparseLu_.analyzePattern(sparse_);
        sparseLu_.factorize(sparse_);
        return sparseLu_.info() == Eigen::Success ? 1 : 0;
    }

    // 1 when x solves A x = b within the residual bound, after at most one step of refinement
    // (the residual is taken in extended precision, so that the step gains digits).
    int Solve(const Eigen::VectorXd& b, Eigen::VectorXd& x) const {
        x = Apply(b);
        for (int step = 0; step < 2; ++step) {
            if (!x.allFinite()) return 0;
            const Eigen::VectorXd r = Residual(b, x);
            const double bound =
                1e-9 * (rowNorm_ * x.lpNorm<Eigen::Infinity>() + b.lpNorm<Eigen::Infinity>());
            if (r.lpNorm<Eigen::Infinity>() <= bound) return 1;
            if (step == 0) x += Apply(r);
        }
        return 0;
    }

  private:
    Eigen::VectorXd Residual(const Eigen::VectorXd& b, const Eigen::VectorXd& x) const {
        std::vector<long double> r(static_cast<size_t>(n_));
        for (int i = 0; i < n_; ++i) r[static_cast<size_t>(i)] = b(i);
        for (int col = 0; col < sparse_.outerSize(); ++col)
            for (Eigen::SparseMatrix<double>::InnerIterator it(sparse_, col); it; ++it)
                r[static_cast<size_t>(it.row())] -= static_cast<long double>(it.value()) * x(col);
        Eigen::VectorXd out(n_);
        for (int i = 0; i < n_; ++i) out(i) = static_cast<double>(r[static_cast<size_t>(i)]);
        return out;
    }

    Eigen::VectorXd Apply(const Eigen::VectorXd& b) const {
        if (dense_) return denseLu_.solve(b);
        return sparseLu_.solve(b);
    }

    int n_ = 0;
    bool dense_ = true;
    double rowNorm_ = 0;
    Eigen::SparseMatrix<double> sparse_;
    Eigen::PartialPivLU<Eigen::MatrixXd> denseLu_;
    // SparseLU::solve is not const in every Eigen version; the factor is kept mutable.
    mutable Eigen::SparseLU<Eigen::SparseMatrix<double>, Eigen::COLAMDOrdering<int>> sparseLu_;
};

// Union-find over nodes for a spanning forest.
struct Forest {
    std::vector<int> parent;
    explicit Forest(int n) : parent(static_cast<size_t>(n)) {
        for (int i = 0; i < n; ++i) parent[static_cast<size_t>(i)] = i;
    }
    int Find(int x) {
        while (parent[static_cast<size_t>(x)] != x) {
            parent[static_cast<size_t>(x)] = parent[static_cast<size_t>(parent[static_cast<size_t>(x)])];
            x = parent[static_cast<size_t>(x)];
        }
        return x;
    }
    // 1 when a and b were in different trees.
    int Join(int a, int b) {
        a = Find(a);
        b = Find(b);
        if (a == b) return 0;
        parent[static_cast<size_t>(a)] = b;
        return 1;
    }
};

// Makes the branch currents keep the current balance at every node. A current taken from its
// end potentials carries their rounding divided by its resistance, which for a very small
// resistance leaves visible imbalances, and a branch on no closed path shows a current where
// there is none. So a branch on no closed path carries 0; the others keep the currents of their
// potentials only on the chords of a spanning forest that holds the largest conductances, and
// the forest's branches take what the balance of their nodes leaves over, from the leaves
// inwards. Every forest branch then differs from its own potential current by no more than the
// rounding of the chords across it, which conduct no better than the branch itself.
void BalanceBranchCurrents(const NodalNetwork& net, const std::vector<int>& active,
                           const std::vector<double>& conductance, NodalSolution& out) {
    const int nb = static_cast<int>(net.branches.size());
    const int nodes = net.nodeCount;
    // Flow through each branch from p to q (a source's current is delivered out of p).
    auto sign = [&](int k) {
        return net.branches[static_cast<size_t>(k)].type == NodalBranchType::Source ? -1.0 : 1.0;
    };
    std::vector<int> edgeBranch;
    std::vector<std::pair<int, int>> edges;
    for (int k = 0; k < nb; ++k) {
        const NodalBranch& br = net.branches[static_cast<size_t>(k)];
        if (!active[static_cast<size_t>(k)] || br.p == br.q) continue;
        edgeBranch.push_back(k);
        edges.emplace_back(br.p, br.q);
    }
    const std::vector<char> bridge = FindBridges(nodes, edges);
    std::vector<size_t> order;
    for (size_t j = 0; j < edges.size(); ++j) {
        if (bridge[j])
            out.current[static_cast<size_t>(edgeBranch[j])] = 0;
        else
            order.push_back(j);
    }
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return conductance[static_cast<size_t>(edgeBranch[a])] >
               conductance[static_cast<size_t>(edgeBranch[b])];
    });
    Forest forest(nodes);
    std::vector<char> inTree(edges.size(), 0);
    for (size_t j : order)
        if (forest.Join(edges[j].first, edges[j].second)) inTree[j] = 1;

    // Each forest node's incident edges; then every tree from its lowest node outwards.
    std::vector<std::vector<size_t>> incident(static_cast<size_t>(nodes));
    for (size_t j : order) {
        incident[static_cast<size_t>(edges[j].first)].push_back(j);
        incident[static_cast<size_t>(edges[j].second)].push_back(j);
    }
    std::vector<int> parentEdge(static_cast<size_t>(nodes), -1);
    std::vector<char> seen(static_cast<size_t>(nodes), 0);
    std::vector<int> visit;
    for (int root = 0; root < nodes; ++root) {
        if (seen[static_cast<size_t>(root)] || incident[static_cast<size_t>(root)].empty()) continue;
        seen[static_cast<size_t>(root)] = 1;
        const size_t first = visit.size();
        visit.push_back(root);
        for (size_t head = first; head < visit.size(); ++head) {
            const int u = visit[head];
            for (size_t j : incident[static_cast<size_t>(u)]) {
                if (!inTree[j]) continue;
                const int v = edges[j].first == u ? edges[j].second : edges[j].first;
                if (seen[static_cast<size_t>(v)]) continue;
                seen[static_cast<size_t>(v)] = 1;
                parentEdge[static_cast<size_t>(v)] = static_cast<int>(j);
                visit.push_back(v);
            }
        }
    }
    // Leaves first: a node's tree branch to its parent carries what its other branches leave.
    for (size_t i = visit.size(); i-- > 0;) {
        const int u = visit[i];
        const int up = parentEdge[static_cast<size_t>(u)];
        if (up < 0) continue;
        double outflow = 0;
        for (size_t j : incident[static_cast<size_t>(u)]) {
            if (static_cast<int>(j) == up) continue;
            const int k = edgeBranch[j];
            const double flow = sign(k) * out.current[static_cast<size_t>(k)];
            outflow += edges[j].first == u ? flow : -flow;
        }
        const int k = edgeBranch[static_cast<size_t>(up)];
        const double flow = edges[static_cast<size_t>(up)].first == u ? -outflow : outflow;
        out.current[static_cast<size_t>(k)] = sign(k) * flow;
    }
}

}  // namespace

std::vector<char> FindBridges(int nodeCount, const std::vector<std::pair<int, int>>& edges) {
    const size_t m = edges.size();
    std::vector<char> bridge(m, 0);
    if (nodeCount <= 0) return bridge;
    std::vector<int> start(static_cast<size_t>(nodeCount) + 1, 0);
    for (const auto& [a, b] : edges)
        if (a != b) ++start[static_cast<size_t>(a) + 1], ++start[static_cast<size_t>(b) + 1];
    for (int i = 0; i < nodeCount; ++i) start[static_cast<size_t>(i) + 1] += start[static_cast<size_t>(i)];
    std::vector<int> adjacent(static_cast<size_t>(start.back()));
    std::vector<int> fill(start.begin(), start.end() - 1);
    for (size_t e = 0; e < m; ++e) {
        const auto [a, b] = edges[e];
        if (a == b) continue;
        adjacent[static_cast<size_t>(fill[static_cast<size_t>(a)]++)] = static_cast<int>(e);
        adjacent[static_cast<size_t>(fill[static_cast<size_t>(b)]++)] = static_cast<int>(e);
    }
    // Depth-first search without recursion: discovery times and the lowest time reachable.
    std::vector<int> discovered(static_cast<size_t>(nodeCount), -1), low(static_cast<size_t>(nodeCount), 0);
    struct Frame {
        int node, viaEdge, next;
    };
    std::vector<Frame> stack;
    int time = 0;
    for (int root = 0; root < nodeCount; ++root) {
        if (discovered[static_cast<size_t>(root)] >= 0) continue;
        discovered[static_cast<size_t>(root)] = low[static_cast<size_t>(root)] = time++;
        stack.push_back({root, -1, start[static_cast<size_t>(root)]});
        while (!stack.empty()) {
            const size_t top = stack.size() - 1;
            const int u = stack[top].node;
            if (stack[top].next < start[static_cast<size_t>(u) + 1]) {
                const int e = adjacent[static_cast<size_t>(stack[top].next++)];
                if (e == stack[top].viaEdge) continue;
                const int v = edges[static_cast<size_t>(e)].first == u ? edges[static_cast<size_t>(e)].second
                                                                       : edges[static_cast<size_t>(e)].first;
                if (discovered[static_cast<size_t>(v)] < 0) {
                    discovered[static_cast<size_t>(v)] = low[static_cast<size_t>(v)] = time++;
                    stack.push_back({v, e, start[static_cast<size_t>(v)]});
                } else {
                    low[static_cast<size_t>(u)] =
                        std::min(low[static_cast<size_t>(u)], discovered[static_cast<size_t>(v)]);
                }
                continue;
            }
            const int via = stack[top].viaEdge;
            stack.pop_back();
            if (stack.empty()) break;
            const int parent = stack.back().node;
            low[static_cast<size_t>(parent)] =
                std::min(low[static_cast<size_t>(parent)], low[static_cast<size_t>(u)]);
            if (low[static_cast<size_t>(u)] > discovered[static_cast<size_t>(parent)])
                bridge[static_cast<size_t>(via)] = 1;
        }
    }
    return bridge;
}

int SolveLabNetwork(const NodalNetwork& net, NodalSolution& out) {
    const int nodes = net.nodeCount;
    const int nb = static_cast<int>(net.branches.size());
    out.ok = 0;
    out.potential.assign(static_cast<size_t>(nodes), 0.0);
    out.current.assign(static_cast<size_t>(nb), 0.0);
    out.temperatureBranch = -1;
    out.temperatureResistance = 0;

    std::vector<int> unknown(static_cast<size_t>(nodes), -1);
    int n = 0;
    for (int i = 0; i < nodes; ++i)
        if (!(i < static_cast<int>(net.grounded.size()) && net.grounded[static_cast<size_t>(i)]))
            unknown[static_cast<size_t>(i)] = n++;
    auto U = [&](int node) { return unknown[static_cast<size_t>(node)]; };

    // Which branches take part, and the unknown of every ideal source.
    std::vector<int> sourceUnknown(static_cast<size_t>(nb), -1);
    std::vector<int> active(static_cast<size_t>(nb), 0);
    for (int k = 0; k < nb; ++k) {
        const NodalBranch& br = net.branches[static_cast<size_t>(k)];
        if (!br.stamped || br.p < 0 || br.q < 0 || br.p >= nodes || br.q >= nodes) continue;
        if (br.type == NodalBranchType::Source && br.r <= kEps) {
            // An ideal source across one node, or between two held nodes, has no equation of its own.
            if (br.p == br.q || (U(br.p) < 0 && U(br.q) < 0)) continue;
            sourceUnknown[static_cast<size_t>(k)] = n++;
        } else if (br.type != NodalBranchType::Source && br.value <= kEps) {
            continue;
        }
        active[static_cast<size_t>(k)] = 1;
        if (br.type == NodalBranchType::TemperatureResistor && out.temperatureBranch < 0) {
            out.temperatureBranch = k;
            // Cold until the solve below heats it; a lamp with both ends in one node, or in a
            // network without a single unknown, stays cold and carries nothing.
            out.temperatureResistance = br.value;
        }
    }

    Triplets t;
    t.reserve(static_cast<size_t>(nb) * 4 + 4);
    Eigen::VectorXd rhs = Eigen::VectorXd::Zero(n);
    auto conductance = [&](int p, int q, double g) {
        const int a = U(p), b = U(q);
        if (p == q) return;
        if (a >= 0) t.emplace_back(a, a, g);
        if (b >= 0) t.emplace_back(b, b, g);
        if (a >= 0 && b >= 0) {
            t.emplace_back(a, b, -g);
            t.emplace_back(b, a, -g);
        }
    };
    auto inject = [&](int node, double i) {
        if (U(node) >= 0) rhs(U(node)) += i;
    };
    for (int k = 0; k < nb; ++k) {
        if (!active[static_cast<size_t>(k)]) continue;
        const NodalBranch& br = net.branches[static_cast<size_t>(k)];
        if (br.type == NodalBranchType::Source) {
            const int j = sourceUnknown[static_cast<size_t>(k)];
            if (j < 0) {
                conductance(br.p, br.q, 1 / br.r);
                inject(br.p, br.value / br.r);
                inject(br.q, -br.value / br.r);
            } else {
                if (U(br.p) >= 0) {
                    t.emplace_back(U(br.p), j, -1.0);
                    t.emplace_back(j, U(br.p), 1.0);
                }
                if (U(br.q) >= 0) {
                    t.emplace_back(U(br.q), j, 1.0);
                    t.emplace_back(j, U(br.q), -1.0);
                }
                rhs(j) = br.value;
            }
        } else {
            conductance(br.p, br.q, 1 / br.value);
        }
    }

    Eigen::VectorXd x = Eigen::VectorXd::Zero(n);
    if (n > 0) {
        SystemMatrix a;
        if (!a.Factor(n, t)) return 0;
        if (!a.Solve(rhs, x)) return 0;
        const int tb = out.temperatureBranch;
        if (tb >= 0) {
            const NodalBranch& br = net.branches[static_cast<size_t>(tb)];
            const double r0 = br.value, ur = br.r, hot = net.hotRatio;
            double rStar = r0;
            Eigen::VectorXd u = Eigen::VectorXd::Zero(n);
            if (U(br.p) >= 0) u(U(br.p)) += 1;
            if (U(br.q) >= 0) u(U(br.q)) -= 1;
            if (br.p != br.q && u.lpNorm<Eigen::Infinity>() > 0 && ur > kEps && hot > 1) {
                Eigen::VectorXd z;
                if (!a.Solve(u, z)) return 0;
                const double s = u.dot(z), u0 = u.dot(x), g0 = 1 / r0;
                const double ratedPower = ur * ur / (hot * r0);
                const double k = (hot - 1) / ratedPower;
                auto f = [&](double r) {
                    const double du = 1 + (1 / r - g0) * s;
                    const double volts = u0 / du;
                    return r - r0 * (1 + k * volts * volts / r);
                };
                double lo = r0, hi = 2 * r0;
                for (int i = 0; i < 200 && f(hi) <= 0; ++i) {
                    lo = hi;
                    hi *= 2;
                }
                for (int i = 0; i < 200 && hi - lo > 1e-12 * hi; ++i) {
                    const double mid = (lo + hi) / 2;
                    if (f(mid) <= 0)
                        lo = mid;
                    else
                        hi = mid;
                }
                rStar = (lo + hi) / 2;
                const double dg = 1 / rStar - g0;
                x -= (dg * u0 / (1 + dg * s)) * z;
                if (!x.allFinite()) return 0;
            }
            out.temperatureResistance = rStar;
        }
    }

    for (int i = 0; i < nodes; ++i)
        if (U(i) >= 0) out.potential[static_cast<size_t>(i)] = x(U(i));
    std::vector<double> branchConductance(static_cast<size_t>(nb), 0.0);
    for (int k = 0; k < nb; ++k) {
        if (!active[static_cast<size_t>(k)]) continue;
        const NodalBranch& br = net.branches[static_cast<size_t>(k)];
        const double v = out.potential[static_cast<size_t>(br.p)] - out.potential[static_cast<size_t>(br.q)];
        double i = 0, g = 0;
        if (br.type == NodalBranchType::Source) {
            const bool ideal = sourceUnknown[static_cast<size_t>(k)] >= 0;
            i = ideal ? x(sourceUnknown[static_cast<size_t>(k)]) : (br.value - v) / br.r;
            g = ideal ? HUGE_VAL : 1 / br.r;
        } else {
            const double r = k == out.temperatureBranch ? out.temperatureResistance : br.value;
            i = v / r;
            g = 1 / r;
        }
        out.current[static_cast<size_t>(k)] = i;
        branchConductance[static_cast<size_t>(k)] = g;
    }
    for (double v : out.current)
        if (!std::isfinite(v)) return 0;
    BalanceBranchCurrents(net, active, branchConductance, out);
    for (double v : out.current)
        if (!std::isfinite(v)) return 0;
    out.ok = 1;
    return 1;
}

void SpreadZeroLinkFlows(int nodeCount, const std::vector<std::pair<int, int>>& links,
                         const std::vector<double>& injection, std::vector<double>& flows) {
    flows.assign(links.size(), 0.0);
    if (links.empty() || nodeCount <= 0) return;
    // Groups of nodes tied by links, each named by its lowest node.
    std::vector<int> parent(static_cast<size_t>(nodeCount));
    for (int i = 0; i < nodeCount; ++i) parent[static_cast<size_t>(i)] = i;
    auto find = [&](int x) {
        while (parent[static_cast<size_t>(x)] != x) {
            parent[static_cast<size_t>(x)] = parent[static_cast<size_t>(parent[static_cast<size_t>(x)])];
            x = parent[static_cast<size_t>(x)];
        }
        return x;
    };
    for (const auto& [a, b] : links) {
        if (a == b) continue;
        const int ra = find(a), rb = find(b);
        if (ra != rb) parent[static_cast<size_t>(std::max(ra, rb))] = std::min(ra, rb);
    }
    // Members of every group, in ascending order; the first is grounded.
    std::vector<std::vector<int>> members(static_cast<size_t>(nodeCount));
    std::vector<int> local(static_cast<size_t>(nodeCount), -1);
    std::vector<char> touched(static_cast<size_t>(nodeCount), 0);
    for (const auto& [a, b] : links)
        if (a != b) touched[static_cast<size_t>(a)] = touched[static_cast<size_t>(b)] = 1;
    for (int i = 0; i < nodeCount; ++i) {
        if (!touched[static_cast<size_t>(i)]) continue;
        auto& m = members[static_cast<size_t>(find(i))];
        local[static_cast<size_t>(i)] = static_cast<int>(m.size()) - 1;  // grounded first member: -1
        m.push_back(i);
    }
    std::vector<std::vector<int>> groupLinks(static_cast<size_t>(nodeCount));
    for (size_t k = 0; k < links.size(); ++k)
        if (links[k].first != links[k].second)
            groupLinks[static_cast<size_t>(find(links[k].first))].push_back(static_cast<int>(k));

    for (int g = 0; g < nodeCount; ++g) {
        const auto& m = members[static_cast<size_t>(g)];
        if (m.size() < 2) continue;
        const int size = static_cast<int>(m.size()) - 1;
        Eigen::VectorXd b(size);
        bool any = false;
        for (int j = 1; j <= size; ++j) {
            b(j - 1) = injection[static_cast<size_t>(m[static_cast<size_t>(j)])];
            any = any || b(j - 1) != 0;
        }
        if (!any && injection[static_cast<size_t>(m[0])] == 0) continue;
        Triplets t;
        for (int k : groupLinks[static_cast<size_t>(g)]) {
            const int a = local[static_cast<size_t>(links[static_cast<size_t>(k)].first)];
            const int c = local[static_cast<size_t>(links[static_cast<size_t>(k)].second)];
            if (a >= 0) t.emplace_back(a, a, 1.0);
            if (c >= 0) t.emplace_back(c, c, 1.0);
            if (a >= 0 && c >= 0) {
                t.emplace_back(a, c, -1.0);
                t.emplace_back(c, a, -1.0);
            }
        }
        Eigen::SparseMatrix<double> lap(size, size);
        lap.setFromTriplets(t.begin(), t.end());
        Eigen::VectorXd phi;
        if (size <= kDenseLimit) {
            phi = Eigen::MatrixXd(lap).ldlt().solve(b);
        } else {
            Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> ldlt(lap);
            phi = ldlt.solve(b);
        }
        auto potential = [&](int node) {
            const int l = local[static_cast<size_t>(node)];
            return l >= 0 ? phi(l) : 0.0;
        };
        for (int k : groupLinks[static_cast<size_t>(g)]) {
            const double f = potential(links[static_cast<size_t>(k)].first) -
                             potential(links[static_cast<size_t>(k)].second);
            flows[static_cast<size_t>(k)] = std::isfinite(f) ? f : 0.0;
        }
    }
}
