#pragma once
// Reading the rows of arrangement.h into kinds that draw themselves. The registry reads every
// registered text through these; tests read texts of their own.
#include <memory>
#include <string>
#include <vector>

#include "diagram/render/arrangement.h"

// The kinds written in `rows`; every fault is appended to `errors` as "table, line N: what", and
// a kind with a fault is left out.
std::vector<std::unique_ptr<ArrangementKind>> ParseArrangementRows(const std::string& table,
                                                                   const std::string& rows,
                                                                   std::vector<std::string>& errors);

// A kind drawn by `draw`, from its header lines (no variant written out); nullptr on a fault.
std::unique_ptr<ArrangementKind> ParseArrangementCodeKind(const std::string& table, const std::string& header,
                                                          ArrangementCode draw,
                                                          std::vector<std::string>& errors);
